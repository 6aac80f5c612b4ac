#!/bin/sh
# Renders the web app's PNG icons from the generated SVG artwork.
# Needs rsvg-convert (Debian/Ubuntu package librsvg2-bin). Run from anywhere:
#     tools/artgen/render_icons.sh
# The PNGs are committed, so a build never needs this script.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
assets="$root/assets/icons"
out="$root/web/icons"
command -v rsvg-convert >/dev/null 2>&1 || {
    echo "render_icons: rsvg-convert not found (install librsvg2-bin)" >&2
    exit 1
}
mkdir -p "$out"
render() {  # svg size png
    rsvg-convert --width "$2" --height "$2" --keep-aspect-ratio \
        --output "$out/$3.tmp" "$assets/$1"
    mv "$out/$3.tmp" "$out/$3"
    echo "render_icons: web/icons/$3 (${2}x$2)"
}
render icon_192.svg 192 icon-192.png
render icon_512.svg 512 icon-512.png
render icon_maskable.svg 512 icon-maskable-512.png
