"""Artwork of the popup panel: the item signs, the two auxiliary pages, the close
button and the notification icon."""

import math

import letters
import suits
from svg import Rng, doc, el, linear, num, radial, rrect_d, transform_path

ORANGE = "#ff6600"

# ------------------------------------------------------------ Roman numerals
# Filled letterforms with serifs and the classic thick/thin contrast, on a grid
# with the cap height 100. Each is (advance, polygons).

_I = (34, [[(8, 0), (26, 0), (26, 100), (8, 100)],
           [(0, 0), (34, 0), (34, 6), (0, 6)],
           [(0, 94), (34, 94), (34, 100), (0, 100)]])
_V = (80, [[(6, 0), (25, 0), (44, 100), (36, 100)],
           [(68, 0), (74, 0), (43, 100), (38, 100)],
           [(0, 0), (32, 0), (32, 6), (0, 6)],
           [(60, 0), (82, 0), (82, 6), (60, 6)]])
_X = (80, [[(6, 0), (24, 0), (76, 100), (58, 100)],
           [(68, 0), (74, 0), (12, 100), (6, 100)],
           [(0, 0), (30, 0), (30, 6), (0, 6)],
           [(60, 0), (82, 0), (82, 6), (60, 6)],
           [(-2, 94), (20, 94), (20, 100), (-2, 100)],
           [(50, 94), (84, 94), (84, 100), (50, 100)]])
ROMAN_GLYPHS = {"I": _I, "V": _V, "X": _X}
NUMERALS = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"]


def _poly_d(points, s, ox, oy):
    # One winding direction for every polygon, so overlaps fill under nonzero.
    area = sum(points[i][0] * points[(i + 1) % len(points)][1]
               - points[(i + 1) % len(points)][0] * points[i][1] for i in range(len(points)))
    if area < 0:
        points = list(reversed(points))
    return "M" + "L".join(f"{num(ox + x * s)} {num(oy + y * s)}" for x, y in points) + "Z"


def roman_d(text, cx, cy, cap, gap=10):
    s = cap / 100.0
    total = sum(ROMAN_GLYPHS[c][0] for c in text) + gap * (len(text) - 1)
    pen = cx - total * s / 2
    out = []
    for c in text:
        adv, polys = ROMAN_GLYPHS[c]
        out.extend(_poly_d(p, s, pen, cy - cap / 2) for p in polys)
        pen += (adv + gap) * s
    return "".join(out), total * s


def sign(numeral):
    """A sign of the Quorva series: the numeral in a fine ring, 40 x 40."""
    cap = 17.0
    d, width = roman_d(numeral, 20, 20, cap)
    if width > 25:
        d, width = roman_d(numeral, 20, 20, cap * 25 / width)
    defs = linear("g", [(0, "#ffc27a"), (1, ORANGE)], x1=0, y1=0, x2=0, y2=1)
    body = (el("circle", cx="20", cy="20", r="18.6", fill="#0f0f0f", fill_opacity="0.6",
               stroke=ORANGE, stroke_opacity="0.8", stroke_width="1")
            + el("circle", cx="20", cy="20", r="16", fill="none", stroke=ORANGE,
                 stroke_opacity="0.3", stroke_width="0.6")
            + el("path", d=d, fill="url(#g)"))
    return doc(40, 40, body, defs=defs)


# ------------------------------------------------------------ auxiliary pages

AW, AH = 680, 340


def _aux_ground(defs, accent_y):
    defs.append(linear("bg", [(0, "#161514"), (1, "#0a0a0a")], x1=0, y1=0, x2=0, y2=1))
    defs.append(radial("gl", [(0, "#ff8a2a", 0.5), (0.45, ORANGE, 0.16), (1, ORANGE, 0)],
                       cx=AW / 2, cy=accent_y, r=360, user=True,
                       transform=f"translate({AW / 2} {accent_y}) scale(1.3 0.6)"
                                 f" translate({-AW / 2} {-accent_y})"))
    return (el("path", d=rrect_d(0, 0, AW, AH, 18), fill="url(#bg)")
            + el("path", d=rrect_d(0, 0, AW, AH, 18), fill="url(#gl)"))


def _wordmark(text, y, cap, sub):
    out = letters.text_el(text, AW / 2, y, cap, "#f4eee2", weight=0.085, tracking=0.55)
    w = letters.measure(text, cap, 0.55)
    ly = y + cap / 2
    for sgn in (-1, 1):
        x1 = AW / 2 + sgn * (w / 2 + 26)
        x2 = AW / 2 + sgn * (w / 2 + 96)
        out += el("path", d=f"M{num(x1)} {num(ly)}L{num(x2)} {num(ly)}", stroke=ORANGE,
                  stroke_width="1.2", stroke_opacity="0.7")
        out += el("path", d=transform_path(suits.DIAMOND, 0.09, x2 + sgn * 8, ly), fill=ORANGE)
    out += letters.text_el(sub, AW / 2, y + cap + 24, 11, ORANGE, weight=0.13, tracking=0.6)
    return out


def aux_quorva():
    """The Quorva teaser: the eight signs on a gentle arch over the name."""
    defs = []
    body = [_aux_ground(defs, 250)]
    defs.append(linear("g", [(0, "#ffc27a"), (1, ORANGE)], x1=0, y1=0, x2=0, y2=1))
    pts = []
    for i in range(8):
        x = 340 + (i - 3.5) * 62
        y = 84 + ((x - 340) / 217) ** 2 * 34
        pts.append((x, y))
    body.append(el("path", d="M" + "L".join(f"{num(x)} {num(y)}" for x, y in pts),
                   fill="none", stroke=ORANGE, stroke_opacity="0.25", stroke_width="1"))
    for i, (numeral, (x, y)) in enumerate(zip(NUMERALS, pts)):
        rr = 21
        body.append(el("circle", cx=num(x), cy=num(y), r=num(rr), fill="#0f0f0f",
                       stroke=ORANGE, stroke_opacity="0.6", stroke_width="1.2"))
        d, wdt = roman_d(numeral, x, y, 14)
        if wdt > rr * 1.3:
            d, _ = roman_d(numeral, x, y, 14 * rr * 1.3 / wdt)
        body.append(el("path", d=d, fill="url(#g)"))
    body.append(_wordmark("QUORVA", 172, 46, "A NEW SERIES"))
    return doc(AW, AH, "".join(body), defs="".join(defs))


def aux_lumorax():
    """The Lumorax teaser: a fan of dark cards lit from below, and the name."""
    defs = []
    body = [_aux_ground(defs, 330)]
    defs.append(linear("e", [(0, "#ffb366"), (1, ORANGE)], x1=0, y1=0, x2=0, y2=1))
    fan = []
    cw, ch = 92, 128
    px, py, dist = AW / 2, 300, 150
    # Outer cards first, so that the middle card lies on top.
    for i in (0, 4, 1, 3, 2):
        ang = (-36, -18, 0, 18, 36)[i]
        a = math.radians(ang)
        x, y = px + dist * math.sin(a), py - dist * math.cos(a)
        t = f"translate({num(x)} {num(y)}) rotate({ang})"
        front = i == 2
        fan.append(el("path", d=rrect_d(-cw / 2, -ch / 2, cw, ch, 9), transform=t,
                      fill="#161412", stroke="url(#e)" if front else ORANGE,
                      stroke_opacity=None if front else "0.5", stroke_width="2"))
        suit = ["hearts", "clubs", "spades", "diamonds", "hearts"][i]
        corner_x = (-cw / 2 + 15) if ang < 0 else (cw / 2 - 15)
        fan.append(el("path", d=transform_path(suits.PATHS[suit], 0.3 if front else 0.16,
                                               0 if front else corner_x,
                                               0 if front else -ch / 2 + 17),
                      transform=t, fill=ORANGE, fill_opacity="1" if front else "0.6"))
    body.append(f'<g transform="translate(0 -40)">{"".join(fan)}</g>')
    # Sparkles of light around the fan.
    rng = Rng(77)
    for _ in range(30):
        x, y = rng.uniform(150, 530), rng.uniform(40, 200)
        if abs(x - AW / 2) < 150 and y > 60:
            continue
        r = rng.uniform(1.2, 2.6)
        body.append(el("circle", cx=num(x), cy=num(y), r=num(r), fill="#ffc27a",
                       fill_opacity=num(rng.uniform(0.4, 0.9))))
    body.append(_wordmark("LUMORAX", 232, 40, "COLLECTION"))
    return doc(AW, AH, "".join(body), defs="".join(defs))


# ------------------------------------------------------------ small icons

def cancel():
    """The panel's close button: a fine X, 20 x 20."""
    body = (el("circle", cx="10", cy="10", r="9.2", fill="none", stroke=ORANGE,
               stroke_opacity="0.35", stroke_width="1")
            + el("path", d="M6.5 6.5L13.5 13.5M13.5 6.5L6.5 13.5", stroke=ORANGE,
                 stroke_width="1.8", stroke_linecap="round"))
    return doc(20, 20, body)


def notification():
    """The notification sheet's icon: a bell with a card-pip clapper, 40 x 40."""
    bell = ("M20 7.5C14 7.5 11 12 11 17.5V23L8 27.5H32L29 23V17.5C29 12 26 7.5 20 7.5Z")
    body = (el("circle", cx="20", cy="20", r="18.6", fill="#0f0f0f", fill_opacity="0.6",
               stroke=ORANGE, stroke_opacity="0.5", stroke_width="1")
            + el("path", d=bell, fill="none", stroke=ORANGE, stroke_width="1.8",
                 stroke_linejoin="round")
            + el("path", d="M20 5V7.5", stroke=ORANGE, stroke_width="1.8",
                 stroke_linecap="round")
            + el("path", d=transform_path(suits.DIAMOND, 0.08, 20, 31), fill=ORANGE))
    return doc(40, 40, body)
