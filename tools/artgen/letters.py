"""A stroke alphabet drawn on a grid with the cap height 100 (y down, top 0, baseline 100).

Text in the artwork is drawn as stroked paths rather than font text, so every
renderer (the browser, rsvg, any image pipeline) shows the same letters with the
same metrics. Each glyph is (advance width, path data); strokes are centred on
the lines, so callers add the stroke width to the visual extent.
"""

import math

from svg import circle_d, ellipse_d, num, transform_path


def _o(cx, cy, r):
    return circle_d(cx, cy, r)


GLYPHS = {
    "A": (72, "M0 100L36 0L72 100M13 64H59"),
    "B": (58, "M0 100V0H30A23 23 0 0 1 30 47H0M30 47A26.5 26.5 0 0 1 30 100H0"),
    "C": (88, "M88.3 17.9A50 50 0 1 0 88.3 82.1"),
    "D": (78, "M0 0V100H28A50 50 0 0 0 28 0Z"),
    "E": (60, "M60 0H0V100H60M0 49H50"),
    "F": (58, "M58 0H0V100M0 50H48"),
    "G": (96, "M88.3 17.9A50 50 0 1 0 100 54H60"),
    "H": (70, "M0 0V100M70 0V100M0 50H70"),
    "I": (0, "M0 0V100"),
    "J": (48, "M48 0V74A24 24 0 0 1 0 74"),
    "K": (64, "M0 0V100M64 0L0 64M22 43L66 100"),
    "L": (56, "M0 0V100H56"),
    "M": (86, "M0 100V0L43 74L86 0V100"),
    "N": (72, "M0 100V0L72 100V0"),
    "O": (100, _o(50, 50, 50)),
    "P": (58, "M0 100V0H32A26 26 0 0 1 32 52H0"),
    "Q": (100, _o(50, 50, 50) + "M64 68L98 104"),
    "R": (62, "M0 100V0H32A26 26 0 0 1 32 52H0M30 52L64 100"),
    "S": (68, "M64 13C57 4 47 0 35 0C17 0 5 10 5 25C5 42 20 47 36 51C54 55 68 61 68 76"
              "C68 91 54 100 35 100C21 100 8 94 0 84"),
    "T": (70, "M0 0H70M35 0V100"),
    "U": (72, "M0 0V64A36 36 0 0 0 72 64V0"),
    "V": (72, "M0 0L36 100L72 0"),
    "W": (104, "M0 0L24 100L52 22L80 100L104 0"),
    "X": (66, "M0 0L66 100M66 0L0 100"),
    "Y": (68, "M0 0L34 52L68 0M34 52V100"),
    "Z": (64, "M2 0H64L0 100H64"),
    "0": (68, ellipse_d(34, 50, 34, 50)),
    "1": (34, "M4 20L34 0V100"),
    "2": (66, "M4 24C5 9 17 0 34 0C52 0 63 11 63 27C63 41 55 50 41 62L2 100H66"),
    "3": (64, "M5 10C13 3 23 0 33 0C50 0 60 10 60 24C60 38 49 47 30 47"
              "C52 47 64 58 64 73C64 90 51 100 33 100C20 100 9 95 1 86"),
    "4": (70, "M52 100V0L0 70H70"),
    "5": (64, "M60 0H13L7 45C15 40 24 38 33 38C52 38 64 50 64 68C64 87 51 100 32 100"
              "C19 100 8 95 1 86"),
    "6": (66, "M56 5C50 2 43 0 36 0C15 0 2 22 2 60" + _o(34, 68, 32)),
    "7": (62, "M0 0H62L20 100"),
    "8": (64, _o(32, 24, 23) + _o(32, 73, 27)),
    "9": (66, _o(32, 32, 32) + "M64 34C64 78 51 100 28 100C20 100 14 98 8 95"),
    "-": (40, "M0 55H40"),
    ".": (0, "M0 100V100"),
    " ": (40, ""),
}


def measure(text, cap, tracking=0.16):
    """The advance of `text` at cap height `cap`, strokes not included."""
    s = cap / 100.0
    w = 0.0
    for i, ch in enumerate(text):
        w += GLYPHS[ch][0] * s
        if i + 1 < len(text):
            w += tracking * cap
    return w


def text_d(text, x, y, cap, tracking=0.16, anchor="middle", rot=0.0):
    """Path data of `text` with its top at y and cap height `cap`.

    anchor: 'start' puts the left edge at x, 'middle' centres on x, 'end' ends at x.
    rot rotates the line about (x, y) in degrees.
    """
    s = cap / 100.0
    total = measure(text, cap, tracking)
    start = {"start": 0.0, "middle": -total / 2, "end": -total}[anchor]
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    pen = start
    for ch in text:
        adv, d = GLYPHS[ch]
        if d:
            ox, oy = x + pen * cr, y + pen * sr
            out.append(transform_path(d, s, ox, oy, rot=rot))
        pen += adv * s + tracking * cap
    return "".join(out)


def text_el(text, x, y, cap, color, weight=0.1, tracking=0.16, anchor="middle",
            opacity=None, rot=0.0, extra=""):
    """A stroked text element; `weight` is the stroke width as a fraction of the cap."""
    d = text_d(text, x, y, cap, tracking, anchor, rot)
    op = f' stroke-opacity="{num(opacity)}"' if opacity is not None else ""
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{num(cap * weight)}" '
            f'stroke-linecap="round" stroke-linejoin="round"{op}{extra}/>')
