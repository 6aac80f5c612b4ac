#!/usr/bin/env python3
"""Writes all of Velkor's artwork as SVG into assets/, with its two tables.

    python3 tools/artgen/artgen.py [--out DIR] [--check]

--check writes nothing and exits with status 1 when the files in assets/ differ
from what the generator makes (a stale or hand-edited artwork or table).

assets/catalogue.tsv   one line per artwork: name<TAB>width<TAB>height (points);
                       the build compiles it in, so it has exactly three fields.
assets/files.tsv       one line per artwork: name<TAB>path of its SVG, relative
                       to assets/ (the web build serves the files by this table).

The output depends on nothing but this code: no clock, no randomness without a
fixed seed, no fonts (letters are drawn as paths). Running it twice gives the
same bytes. SVG files the generator no longer makes are removed from the
folders it owns; nothing else in assets/ is touched.
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cards   # noqa: E402
import icons   # noqa: E402
import panel   # noqa: E402
import photo   # noqa: E402
import reveal  # noqa: E402
import scenes  # noqa: E402

OWNED_DIRS = ["cards", "reveal", "photo", "backgrounds", "tutorial", "icons", "catalogue", "panel"]
CATALOGUE_HEADER = "# name\twidth\theight (points)"
FILES_HEADER = "# name\tpath (relative to assets/)"


def artwork():
    """Every artwork as (name, relative path, width, height, svg text), in catalogue order."""
    out = list(cards.all_cards())
    out.append(("revelation", "reveal/revelation.svg", reveal.W, reveal.H, reveal.revelation()))
    out.append(("photo_table", "photo/photo_table.svg", photo.W, photo.H, photo.table()))
    out.append(("photo_light", "photo/photo_light.svg", photo.W, photo.H, photo.light()))
    for i, fn in enumerate((scenes.background_1, scenes.background_2, scenes.background_3), 1):
        out.append((f"background_{i}", f"backgrounds/background_{i}.svg", scenes.SW, scenes.SH,
                    fn()))
    for name, fn, w, h in (
            ("Tutorial_4", scenes.tutorial_4, 300, 200),
            ("Tutorial_4b", scenes.tutorial_4b, 300, 200),
            ("Tutorial_9", scenes.tutorial_9, 300, 200),
            ("Tutorial_9b", scenes.tutorial_9b, 300, 200),
            ("tutorial_keypad", scenes.tutorial_keypad, 300, 220),
            ("tutorial_suits", scenes.tutorial_suits, 300, 220),
            ("tutorial_suits_ahead", lambda: scenes.tutorial_suits(ahead=True), 300, 220)):
        out.append((name, f"tutorial/{name}.svg", w, h, fn()))
    out.append(("velkor", "icons/velkor.svg", 1024, 1024, icons.velkor_icon(1024)))
    out.append(("icon_192", "icons/icon_192.svg", 192, 192, icons.velkor_icon(192)))
    out.append(("icon_512", "icons/icon_512.svg", 512, 512, icons.velkor_icon(512)))
    out.append(("icon_maskable", "icons/icon_maskable.svg", 512, 512,
                icons.velkor_icon(512, k=0.84, rounded=False)))
    for i in range(1, 9):
        out.append((f"quorvane_{i}", f"catalogue/quorvane_{i}.svg", 120, 120,
                    icons.quorvane_icon(i)))
    for i in range(2, 9):
        out.append((f"lumorax_{i}", f"catalogue/lumorax_{i}.svg", 120, 120,
                    icons.lumorax_icon(i)))
    for numeral in panel.NUMERALS:
        out.append((f"xquorva{numeral}", f"panel/xquorva{numeral}.svg", 40, 40,
                    panel.sign(numeral)))
    out.append(("auxView1", "panel/auxView1.svg", panel.AW, panel.AH, panel.aux_quorva()))
    out.append(("auxView2", "panel/auxView2.svg", panel.AW, panel.AH, panel.aux_lumorax()))
    out.append(("cancel", "panel/cancel.svg", 20, 20, panel.cancel()))
    out.append(("notification", "panel/notification.svg", 40, 40, panel.notification()))
    return out


_ID = re.compile(r'\bid="([^"]+)"')


def scope_ids(svg, name):
    """Prefix every id of one artwork with its name, so that artworks inlined into
    one page (the web build may do so) never share an id."""
    prefix = "v" + re.sub(r"[^A-Za-z0-9_]", "_", name) + "-"
    ids = set(_ID.findall(svg))
    if not ids:
        return svg
    pattern = re.compile(r'(\bid="|url\(#|href="#)(' + "|".join(
        re.escape(i) for i in sorted(ids, key=len, reverse=True)) + r')(?=["\)])')
    return pattern.sub(lambda m: m.group(1) + prefix + m.group(2), svg)


def _write_if_changed(path, text, check=False):
    """Writes `text` unless the file already holds it; returns whether it differed.
    With `check`, only compares."""
    data = text.encode("utf-8")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    if check:
        print(f"artgen: differs: {path}")
        return True
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def _size(v):
    return str(int(v)) if float(v).is_integer() else f"{v:g}"


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "assets")),
                        help="the assets folder (default: the repository's assets/)")
    parser.add_argument("--check", action="store_true",
                        help="compare only; exit 1 when anything differs")
    args = parser.parse_args(argv)
    check = args.check
    out_dir = args.out

    items = [(n, rel, w, h, scope_ids(svg, n)) for n, rel, w, h, svg in artwork()]
    names = [n for n, *_ in items]
    dupes = {n for n in names if names.count(n) > 1}
    if dupes:
        sys.exit(f"artgen: artwork names given twice: {', '.join(sorted(dupes))}")
    for name, *_ in items:
        if any(c in name for c in "\t\r\n#") or not name:
            sys.exit(f"artgen: artwork name unusable in the catalogue: {name!r}")

    written = 0
    keep = set()
    for name, rel, w, h, svg in items:
        path = os.path.join(out_dir, rel)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
        keep.add(os.path.normpath(path))
        written += _write_if_changed(path, svg, check)

    removed = 0
    for sub in OWNED_DIRS:
        folder = os.path.join(out_dir, sub)
        if not os.path.isdir(folder):
            continue
        for fname in sorted(os.listdir(folder)):
            path = os.path.normpath(os.path.join(folder, fname))
            if fname.endswith(".svg") and path not in keep:
                if check:
                    print(f"artgen: stale: {path}")
                else:
                    os.remove(path)
                removed += 1

    catalogue = [CATALOGUE_HEADER] + [f"{n}\t{_size(w)}\t{_size(h)}" for n, _, w, h, _ in items]
    files = [FILES_HEADER] + [f"{n}\t{rel}" for n, rel, *_ in items]
    written += _write_if_changed(os.path.join(out_dir, "catalogue.tsv"),
                                 "\n".join(catalogue) + "\n", check)
    written += _write_if_changed(os.path.join(out_dir, "files.tsv"), "\n".join(files) + "\n",
                                 check)
    if check:
        if written or removed:
            print(f"artgen: {written} files differ, {removed} stale; run tools/artgen/artgen.py")
            return 1
        print(f"artgen: {len(items)} artworks up to date in {out_dir}")
        return 0

    total = sum(len(svg.encode("utf-8")) for *_, svg in items)
    print(f"artgen: {len(items)} artworks, {total} bytes of SVG; "
          f"{written} files updated, {removed} stale removed, in {out_dir}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
