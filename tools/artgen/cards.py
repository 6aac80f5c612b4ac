"""The 52 card faces and their printed real-card variants ("_f"), 508 x 700 points.

A face is drawn once as content (indices, pips or court emblem) and wrapped in
one of two stocks: the revealed face, a warm ivory card with a fine gold frame
that glows out of the black performance screen, and the real card, plain white
printed stock with a thin edge, as a card looks in the hand.
"""

import math

import letters
import suits
from svg import circle_d, doc, el, num, radial, rrect_d, transform_path

W, H = 508, 700
CX, CY = W / 2, H / 2
CORNER = 24

VALUES = ["ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"]
SUITS = ["hearts", "diamonds", "spades", "clubs"]
INDEX = {"ace": "A", "jack": "J", "queen": "Q", "king": "K"}

GOLD_LIGHT = "#e6cb86"
GOLD = "#c09a52"
GOLD_DARK = "#7d5f2c"

# Pip columns and rows of the standard arrangement.
XL, XC, XR = 160, 254, 348
YT, YB = 150, 550
PIP = 86


def _rows4(i):
    return YT + (YB - YT) * i / 3


LAYOUT = {
    "2": [(XC, YT), (XC, YB)],
    "3": [(XC, YT), (XC, CY), (XC, YB)],
    "4": [(XL, YT), (XR, YT), (XL, YB), (XR, YB)],
    "5": [(XL, YT), (XR, YT), (XC, CY), (XL, YB), (XR, YB)],
    "6": [(XL, YT), (XR, YT), (XL, CY), (XR, CY), (XL, YB), (XR, YB)],
    "7": [(XL, YT), (XR, YT), (XC, (YT + CY) / 2), (XL, CY), (XR, CY), (XL, YB), (XR, YB)],
    "8": [(XL, YT), (XR, YT), (XC, (YT + CY) / 2), (XL, CY), (XR, CY),
          (XC, (CY + YB) / 2), (XL, YB), (XR, YB)],
    "9": [(x, _rows4(i)) for i in range(4) for x in (XL, XR)] + [(XC, CY)],
    "10": [(x, _rows4(i)) for i in range(4) for x in (XL, XR)]
          + [(XC, (YT + _rows4(1)) / 2), (XC, (_rows4(2) + YB) / 2)],
}


def card_names():
    return [f"{v}_of_{s}" for s in SUITS for v in VALUES]


def _use(ref, x, y, size, flip=False):
    k = size / 100.0
    rot = " rotate(180)" if flip else ""
    return f'<use xlink:href="#{ref}" transform="translate({num(x)} {num(y)}){rot} scale({num(k, 3)})"/>'


def _pip_def(suit, ref="s"):
    return el("path", id=ref, d=suits.PATHS[suit], fill=suits.colour(suit))


def _index(value, suit):
    """The corner index, drawn top left; the caller repeats it turned about the centre."""
    col = suits.colour(suit)
    label = INDEX.get(value, value)
    cap = 60
    tracking = 0.28 if label == "10" else 0.16
    width_scale = 0.76 if label == "10" else 1.0
    d = letters.text_d(label, 0, 0, cap, tracking, "middle")
    if width_scale != 1.0:
        d = transform_path(d, width_scale, 0, 0, sy=1.0)
    d = transform_path(d, 1.0, 56, 40)
    text = (f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{num(cap * 0.145)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')
    return f'<g id="i">{text}{_use("s", 56, 146, 44)}</g><use xlink:href="#i" transform="rotate(180 {num(CX)} {num(CY)})"/>'


def _pips(value):
    out = []
    for x, y in LAYOUT[value]:
        out.append(_use("s", x, y, PIP, flip=y > CY + 1))
    return "".join(out)


def _ace(suit):
    if suit != "spades":
        return _use("s", CX, CY, 236)
    # The ace of spades carries the ornament and the maker's mark, as it always has.
    ring = transform_path(suits.SPADE, 3.3, CX, CY)
    mark = letters.text_el("VELKOR", CX, 548, 15, suits.BLACK, weight=0.11, tracking=0.6,
                           opacity=0.75)
    dots = "".join(circle_d(CX + dx, 548 - 22, 2.2) for dx in (-70, 70))
    return (f'<path d="{ring}" fill="none" stroke="{GOLD}" stroke-width="2.4"/>'
            + _use("s", CX, CY - 4, 270) + mark
            + f'<path d="{dots}" fill="{GOLD}"/>')


# ---------------------------------------------------------------- court cards
# Crowns are drawn with their base on y = 0, centred on x = 0, about 150 wide.

def _pearls(points, r):
    return "".join(circle_d(x, y, r) for x, y in points)


def _crown_king():
    body = ("M-66-22L-74-64L-52-42L-36-76L-18-44L0-84L18-44L36-76L52-42L74-64L66-22Z"
            "M-68-22H68V0H-68Z")
    pearls = _pearls([(-74, -66), (-36, -78), (36, -78), (74, -66)], 6)
    cross = "M-3.5-84V-104M-3.5-104H3.5V-84ZM-11-97H11V-91H-11Z"
    jewels = [(-42, -11), (0, -11), (42, -11)]
    return body, pearls + cross, jewels


def _crown_queen():
    body = ("M-60-20C-64-38-70-50-74-60C-58-52-46-52-37-68C-28-52-15-50 0-78"
            "C15-50 28-52 37-68C46-52 58-52 74-60C70-50 64-38 60-20Z"
            "M-62-20H62V0H-62Z")
    pearls = _pearls([(-74, -62), (-37, -70), (37, -70), (74, -62)], 5.5) + circle_d(0, -86, 8)
    jewels = [(-36, -10), (0, -10), (36, -10)]
    return body, pearls, jewels


def _crown_jack():
    body = ("M-58-18C-58-32-46-40-40-56C-34-40-22-32-22-18Z"
            "M-18-18C-18-36-6-46 0-66C6-46 18-36 18-18Z"
            "M22-18C22-32 34-40 40-56C46-40 58-32 58-18Z"
            "M-60-18H60V0H-60Z")
    pearls = _pearls([(-40, -60), (0, -71), (40, -60)], 5)
    jewels = [(-30, -9), (30, -9)]
    return body, pearls, jewels


CROWNS = {"king": _crown_king, "queen": _crown_queen, "jack": _crown_jack}


def _laurel(cx, cy, r):
    """Two gold laurel sprigs cupping a point from below, as path data."""
    out = []
    for sgn in (-1, 1):
        # The stem: from just off the bottom, up each side.
        a0, a1 = math.radians(24), math.radians(116)
        x0, y0 = cx + sgn * r * math.sin(a0), cy + r * math.cos(a0)
        x1, y1 = cx + sgn * r * math.sin(a1), cy + r * math.cos(a1)
        out.append(("stem", f"M{num(x0)} {num(y0)}A{num(r)} {num(r)} 0 0 {0 if sgn > 0 else 1} "
                            f"{num(x1)} {num(y1)}"))
        for k in range(6):
            a = a0 + (a1 - a0) * (k + 0.5) / 6
            px, py = cx + sgn * r * math.sin(a), cy + r * math.cos(a)
            # Tangent direction going up the sprig.
            tang = math.degrees(math.atan2(-math.sin(a), sgn * math.cos(a)))
            size = 8.4 - k * 0.45
            for side in (-1, 1):
                ang = tang + side * 34
                lx = px + math.cos(math.radians(ang)) * size * 0.95
                ly = py + math.sin(math.radians(ang)) * size * 0.95
                out.append(("leaf", (lx, ly, size, size * 0.34, ang)))
        # The sprig ends in a single leaf along the stem.
        tang = math.degrees(math.atan2(-math.sin(a1), sgn * math.cos(a1)))
        tx = x1 + math.cos(math.radians(tang)) * 6
        ty = y1 + math.sin(math.radians(tang)) * 6
        out.append(("leaf", (tx, ty, 6.5, 2.3, tang)))
    return out


def _court_half(value, suit):
    """The upper half of the double-ended emblem: a crown over the rank letter."""
    col = suits.colour(suit)
    body, pearls, jewels = CROWNS[value]()
    k, bx, by = 1.08, CX, 198
    crown = transform_path(body, k, bx, by)
    extra = transform_path(pearls, k, bx, by)
    jewel = "".join(transform_path(suits.DIAMOND, 0.13 * k, bx + jx * k, by + jy * k)
                    for jx, jy in jewels)
    letter = letters.text_el(INDEX[value], CX, 216, 92, col, weight=0.14)
    side = _use("s", CX - 108, 250, 40) + _use("s", CX + 108, 250, 40)
    stems, leaves = [], []
    for kind, v in _laurel(CX, 266, 70):
        if kind == "stem":
            stems.append(v)
        else:
            lx, ly, rx, ry, ang = v
            leaves.append(el("ellipse", cx=num(lx), cy=num(ly), rx=num(rx), ry=num(ry),
                             transform=f"rotate({num(ang)} {num(lx)} {num(ly)})"))
    side += (el("path", d="".join(stems), fill="none", stroke=GOLD, stroke_width="1.6")
             + f'<g fill="{GOLD}">{"".join(leaves)}</g>')
    return (f'<path d="{crown}" fill="url(#g)" stroke="{GOLD_DARK}" stroke-width="1.6" '
            f'stroke-linejoin="round"/>'
            f'<path d="{extra}" fill="url(#g)" stroke="{GOLD_DARK}" stroke-width="1.2"/>'
            f'<path d="{jewel}" fill="{col}"/>' + side + letter)


def _court(value, suit):
    col = suits.colour(suit)
    tint = "#f6e3df" if col == suits.RED else "#ebe8e2"
    px, py, pw, ph = 108, 64, W - 216, H - 128
    panel = (el("path", d=rrect_d(px, py, pw, ph, 14), fill=tint, stroke=col,
                stroke_width="2.5")
             + el("path", d=rrect_d(px, py, pw, ph, 14), fill="url(#l)")
             + el("path", d=rrect_d(px + 7, py + 7, pw - 14, ph - 14, 9), fill="none",
                  stroke=GOLD, stroke_width="1.2"))
    half = f'<g id="h">{_court_half(value, suit)}</g>'
    mirror = f'<use xlink:href="#h" transform="rotate(180 {num(CX)} {num(CY)})"/>'
    lozenge = transform_path(suits.DIAMOND, 0.22, CX, CY)
    divider = (el("path", d=f"M{px + 22} {num(CY)}H{num(CX - 16)}M{num(CX + 16)} {num(CY)}"
                    f"H{px + pw - 22}", stroke=GOLD, stroke_width="1.4", fill="none")
               + f'<path d="{lozenge}" fill="{GOLD}"/>')
    return panel + half + mirror + divider


def content(value, suit):
    if value == "ace":
        middle = _ace(suit)
    elif value in CROWNS:
        middle = _court(value, suit)
    else:
        middle = _pips(value)
    return _index(value, suit) + middle


def _defs(suit, court=False):
    lattice = ""
    if court:
        lattice = ('<pattern id="l" width="26" height="26" patternUnits="userSpaceOnUse" '
                   f'patternTransform="rotate(45 {num(CX)} {num(CY)})">'
                   f'<path d="M0 0H26M0 0V26" stroke="{suits.colour(suit)}" stroke-width="1" '
                   'stroke-opacity="0.09" fill="none"/></pattern>')
    gold = lattice + ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{GOLD_LIGHT}"/><stop offset="1" stop-color="{GOLD}"/>'
            '</linearGradient>')
    return _pip_def(suit) + gold


def face(value, suit):
    """The revealed face: ivory stock glowing on black, with a fine gold frame."""
    paper = radial("p", [(0, "#fdfaf3"), (0.7, "#f5eee0"), (1, "#e9dfcb")],
                   cx=0.5, cy=0.45, r=0.75)
    body = (el("path", d=rrect_d(0, 0, W, H, CORNER), fill="url(#p)")
            + el("path", d=rrect_d(1.5, 1.5, W - 3, H - 3, CORNER - 1.5), fill="none",
                 stroke=GOLD, stroke_width="3", stroke_opacity="0.8")
            + el("path", d=rrect_d(14, 14, W - 28, H - 28, 14), fill="none",
                 stroke=GOLD, stroke_width="1.2", stroke_opacity="0.55")
            + content(value, suit))
    return doc(W, H, body, defs=_defs(suit, value in CROWNS) + paper)


def real_face(value, suit):
    """The printed card in the hand: white stock, rounded corners, a thin worn edge."""
    stock = radial("p", [(0, "#ffffff"), (0.8, "#fbfbfa"), (1, "#eeeeeb")],
                   cx=0.5, cy=0.5, r=0.72)
    body = (el("path", d=rrect_d(0, 0, W, H, CORNER), fill="url(#p)")
            + el("path", d=rrect_d(1, 1, W - 2, H - 2, CORNER - 1), fill="none",
                 stroke="#c9c9c4", stroke_width="2")
            + content(value, suit))
    return doc(W, H, body, defs=_defs(suit, value in CROWNS) + stock)


def all_cards():
    """(name, relative path, width, height, svg) for every face and real face."""
    out = []
    for suit in SUITS:
        for value in VALUES:
            name = f"{value}_of_{suit}"
            out.append((name, f"cards/{name}.svg", W, H, face(value, suit)))
    for suit in SUITS:
        for value in VALUES:
            name = f"{value}_of_{suit}_f"
            out.append((name, f"cards/{name}.svg", W, H, real_face(value, suit)))
    return out
