#!/bin/sh
# Renders the web app's PNG icons from the generated SVG artwork, at the sizes the manifest names,
# then makes them small: pngquant to a palette of at most 256 colours with alpha (quality 85-98:
# the icons are smooth gradients and flat shapes, and the palette form shows no difference at
# their sizes) and zopflipng's stronger deflate. 152 KB of icons became 54 KB.
# Needs rsvg-convert, pngquant and zopflipng (Debian packages librsvg2-bin, pngquant, zopfli).
# Run from anywhere:
#     tools/artgen/render_icons.sh
# The PNGs are committed, so a build never needs this script.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
assets="$root/assets/icons"
out="$root/web/icons"
for tool in rsvg-convert pngquant zopflipng; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "render_icons: $tool not found (install librsvg2-bin, pngquant and zopfli)" >&2
        exit 1
    }
done
mkdir -p "$out"
render() {  # svg size png
    rsvg-convert --width "$2" --height "$2" --keep-aspect-ratio \
        --output "$out/$3.tmp" "$assets/$1"
    pngquant --quality=85-98 --speed 1 --force --output "$out/$3.q.tmp" "$out/$3.tmp"
    zopflipng -y --iterations=15 "$out/$3.q.tmp" "$out/$3.tmp" >/dev/null
    rm -f "$out/$3.q.tmp"
    mv "$out/$3.tmp" "$out/$3"
    echo "render_icons: web/icons/$3 (${2}x$2)"
}
render icon_192.svg 192 icon-192.png
render icon_512.svg 512 icon-512.png
render icon_maskable.svg 512 icon-maskable-512.png
