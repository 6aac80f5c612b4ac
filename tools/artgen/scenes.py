"""Background layers of the main screen and the tutorial pictures.

The main screen lays a gradient from rgb(18, 18, 18) at the top to rgb(255, 102, 0)
at the bottom and the three background layers over it, each 390 x 844 and
mostly transparent: a fan of card silhouettes, a soft orange glow and a faint
pattern of suit pips. They slide and fade in separately, so each one must look
right on its own over the gradient.
"""

import math

import letters
import suits
from svg import doc, el, linear, num, radial, rrect_d, transform_path

SW, SH = 390, 844
ORANGE = "#ff6600"
EMBER = "#ff8a2a"
IVORY = "#f4eee2"
PALE = "#ece7df"      # black suits drawn on dark grounds
RED_ON_DARK = "#e23a4e"


def _pip(suit, x, y, size, fill, opacity=None, rot=0.0):
    d = transform_path(suits.PATHS[suit], size / 100.0, x, y, rot=rot)
    return el("path", d=d, fill=fill, fill_opacity=None if opacity is None else num(opacity))


def _card_outline(cx, cy, w, h, rot, r, **style):
    return el("path", d=rrect_d(-w / 2, -h / 2, w, h, r),
              transform=f"translate({num(cx)} {num(cy)}) rotate({num(rot)})", **style)


# ------------------------------------------------------------ backgrounds

def background_1():
    """A fan of card silhouettes rising from below the screen, and two drifting cards.

    The fan is drawn opaque inside a translucent group, so the cards overlap as
    cards do instead of stacking their transparency.
    """
    fan = []
    px, py, dist = SW / 2, 1060, 372
    cw, ch = 150, 210
    suit_cycle = ["hearts", "clubs", "diamonds", "spades", "hearts"]
    for i, ang in enumerate((-26, -13, 0, 13, 26)):
        a = math.radians(ang)
        cx, cy = px + dist * math.sin(a), py - dist * math.cos(a)
        t = f"translate({num(cx)} {num(cy)}) rotate({ang})"
        fan.append(el("path", d=rrect_d(-cw / 2, -ch / 2, cw, ch, 13), transform=t,
                      fill="#150a04", stroke="#ffc08a", stroke_width="1.6"))
        fan.append(el("path", d=rrect_d(-cw / 2 + 8, -ch / 2 + 8, cw - 16, ch - 16, 7),
                      transform=t, fill="none", stroke="#ffc08a", stroke_opacity="0.45",
                      stroke_width="0.9"))
        # The corner pip of each card, where a fan shows it.
        fan.append(el("path", d=transform_path(suits.PATHS[suit_cycle[i]], 0.16,
                                               -cw / 2 + 22, -ch / 2 + 26),
                      transform=t, fill="#ffc08a", fill_opacity="0.8"))
    # The front card shows its face pip.
    fan.append(el("path", d=transform_path(suits.SPADE, 0.62, px, py - dist), fill="#ffc08a",
                  fill_opacity="0.55"))
    body = [f'<g opacity="0.2">{"".join(fan)}</g>']
    # Two cards drifting in the dark upper half.
    for cx, cy, rot, s in ((62, 168, -18, 0.6), (334, 266, 14, 0.5)):
        body.append(_card_outline(cx, cy, cw * s, ch * s, rot, 9, fill="#fff",
                                  fill_opacity="0.025", stroke="#fff", stroke_opacity="0.09",
                                  stroke_width="1"))
    return doc(SW, SH, "".join(body))


def background_2():
    """Soft light: a warm glow rising from the bottom, a halo behind the start button."""
    defs = [
        radial("a", [(0, "#ffb866", 0.42), (0.45, EMBER, 0.18), (1, ORANGE, 0)],
               cx=0.5, cy=1.0, r=0.5, transform="translate(0.5 1) scale(1 1.25) translate(-0.5 -1)"),
        radial("b", [(0, "#ffa04a", 0.16), (0.5, ORANGE, 0.06), (1, ORANGE, 0)]),
        linear("r", [(0, "#ffd9a8", 0), (0.55, "#ffd9a8", 0.055), (1, "#ffd9a8", 0.0)],
               x1=0, y1=0, x2=0, y2=1),
    ]
    body = [el("rect", width=SW, height=SH, fill="url(#a)"),
            el("circle", cx=SW / 2, cy=SH / 2, r=190, fill="url(#b)")]
    # Faint rays fanning up from below the screen.
    ox, oy = SW / 2, SH + 120
    for ang, half in ((-30, 3.2), (-16, 2.2), (-4, 3.6), (9, 2.4), (23, 3.0), (36, 2.0)):
        a1, a2 = math.radians(ang - half), math.radians(ang + half)
        L = 1000
        d = (f"M{num(ox)} {num(oy)}L{num(ox + L * math.sin(a1))} {num(oy - L * math.cos(a1))}"
             f"L{num(ox + L * math.sin(a2))} {num(oy - L * math.cos(a2))}Z")
        body.append(el("path", d=d, fill="url(#r)"))
    return doc(SW, SH, "".join(body), defs="".join(defs))


def background_3():
    """A faint lattice of the four suit pips, strongest at the top, fading toward the glow."""
    tile = 52
    pips = "".join([
        _pip("spades", 13, 13, 9, "#fff"), _pip("hearts", 39, 13, 9, "#fff"),
        _pip("diamonds", 13, 39, 9, "#fff"), _pip("clubs", 39, 39, 9, "#fff")])
    defs = (f'<pattern id="p" width="{tile}" height="{tile}" patternUnits="userSpaceOnUse" '
            f'patternTransform="translate({num(SW / 2 - tile / 2)} 0)">'
            f'<g fill-opacity="0.075">{pips}</g></pattern>'
            + linear("f", [(0, "#fff", 0.95), (0.5, "#fff", 0.35), (0.78, "#fff", 0.12),
                           (1, "#fff", 0.4)], x1=0, y1=0, x2=0, y2=1)
            + f'<mask id="m" maskUnits="userSpaceOnUse" x="0" y="0" width="{SW}" height="{SH}">'
            + el("rect", width=SW, height=SH, fill="url(#f)") + "</mask>")
    body = el("rect", width=SW, height=SH, fill="url(#p)", mask="url(#m)")
    return doc(SW, SH, body, defs=defs)


# ------------------------------------------------------------ tutorials

def _framed(w, h, parts, defs=""):
    """A tutorial picture: a dark rounded panel, its content clipped to the panel."""
    shape = rrect_d(0.5, 0.5, w - 1, h - 1, 16)
    clip = f'<clipPath id="c"><path d="{shape}"/></clipPath>'
    body = (el("path", d=shape, fill="#121212", fill_opacity="0.94")
            + f'<g clip-path="url(#c)">{"".join(parts)}</g>'
            + el("path", d=shape, fill="none", stroke=ORANGE, stroke_opacity="0.35",
                 stroke_width="1"))
    return doc(w, h, body, defs=defs + clip)


def _caption(text, w, y, cap=9.5, color="#d9d4cc"):
    return letters.text_el(text, w / 2, y, cap, color, weight=0.13, tracking=0.3)


def _mini_card(cx, cy, w, rot=0.0, white=False, pip="diamonds"):
    h = w * 1.378
    fill = "#ffffff" if white else IVORY
    t = f"translate({num(cx)} {num(cy)}) rotate({num(rot)})"
    stroke = "#bdbdb8" if white else "#c09a52"
    return (el("path", d=rrect_d(-w / 2, -h / 2, w, h, w * 0.08), transform=t, fill=fill,
               stroke=stroke, stroke_width="0.8")
            + el("path", d=transform_path(suits.PATHS[pip], w * 0.0045, 0, 0), transform=t,
                 fill=suits.colour(pip)))


def _phone(cx, cy, w, h, screen="#050505", r=None, sensor=True):
    r = w * 0.16 if r is None else r
    x, y = cx - w / 2, cy - h / 2
    out = (el("path", d=rrect_d(x, y, w, h, r), fill="#1c1c1c", stroke="#8a8580",
              stroke_width="1.4")
           + el("path", d=rrect_d(x + 3.5, y + 3.5, w - 7, h - 7, r - 3), fill=screen))
    if sensor:
        out += el("path", d=rrect_d(cx - w * 0.16, y + 6, w * 0.32, 5, 2.5), fill="#2c2c2c")
    return out


def _tablet(cx, cy, w, h, screen="#050505"):
    x, y = cx - w / 2, cy - h / 2
    return (el("path", d=rrect_d(x, y, w, h, 10), fill="#1c1c1c", stroke="#8a8580",
               stroke_width="1.4")
            + el("path", d=rrect_d(x + 7, y + 7, w - 14, h - 14, 4), fill=screen))


def _finger_cover(cx, top):
    """A fingertip laid over the top edge of a phone, with the sensing arcs."""
    d = rrect_d(cx - 14, top - 40, 28, 58, 14)
    arcs = "".join(
        f"M{num(cx + 20 + k * 6)} {num(top - 6 - k * 3)}"
        f"A{num(10 + k * 6)} {num(10 + k * 6)} 0 0 1 {num(cx + 20 + k * 6)} {num(top + 12 + k * 3)}"
        for k in range(3))
    return (el("path", d=d, fill="#e9d9c8", stroke="#b79f88", stroke_width="1")
            + el("path", d=rrect_d(cx - 9, top + 2, 18, 13, 6), fill="#f6ece2", fill_opacity="0.8")
            + el("path", d=arcs, fill="none", stroke=ORANGE, stroke_width="1.6",
                 stroke_linecap="round", stroke_opacity="0.85"))


def _touch_swipe(x1, y1, x2, y2):
    """A touch point at (x2, y2) with the trail of a quick pan from (x1, y1)."""
    grad_id = "sw"
    defs = linear(grad_id, [(0, ORANGE, 0), (1, ORANGE, 0.9)], x1=x1, y1=y1, x2=x2, y2=y2,
                  user=True)
    trail = el("path", d=f"M{num(x1)} {num(y1)}L{num(x2)} {num(y2)}", stroke=f"url(#{grad_id})",
               stroke_width="7", stroke_linecap="round", fill="none")
    dot = (el("circle", cx=num(x2), cy=num(y2), r="13", fill=ORANGE, fill_opacity="0.22")
           + el("circle", cx=num(x2), cy=num(y2), r="7.5", fill="#ffb06a"))
    return defs, trail + dot


def _arrow(x1, y1, x2, y2, color=ORANGE, width=2.0, head=6):
    a = math.atan2(y2 - y1, x2 - x1)
    hx1 = x2 - head * math.cos(a - 0.5)
    hy1 = y2 - head * math.sin(a - 0.5)
    hx2 = x2 - head * math.cos(a + 0.5)
    hy2 = y2 - head * math.sin(a + 0.5)
    d = (f"M{num(x1)} {num(y1)}L{num(x2)} {num(y2)}M{num(hx1)} {num(hy1)}L{num(x2)} {num(y2)}"
         f"L{num(hx2)} {num(hy2)}")
    return el("path", d=d, stroke=color, stroke_width=num(width), fill="none",
              stroke_linecap="round", stroke_linejoin="round")


def tutorial_4():
    """Phone: covering the proximity sensor starts the performance."""
    w, h = 300, 200
    body = [_phone(110, 96, 74, 140)]
    body.append(_finger_cover(110, 32))
    # The dark screen, armed.
    body.append(el("circle", cx="110", cy="110", r="3", fill=ORANGE, fill_opacity="0.6"))
    body.append(letters.text_el("COVER", 225, 66, 13, "#f2ede6", weight=0.12, tracking=0.28))
    body.append(letters.text_el("THE SENSOR", 225, 88, 10, "#bdb6ac", weight=0.12, tracking=0.28))
    body.append(_arrow(225, 116, 225, 140, width=1.6))
    body.append(letters.text_el("ACTIVE", 225, 150, 10, ORANGE, weight=0.13, tracking=0.3))
    body.append(_caption("START WITHOUT A TOUCH", w, 178, cap=8))
    return _framed(w, h, body)


def tutorial_4b():
    """iPad: a quick pan on the dark screen starts the performance."""
    w, h = 300, 200
    defs, swipe = _touch_swipe(74, 120, 146, 72)
    body = [_tablet(110, 96, 124, 150), swipe]
    body.append(letters.text_el("QUICK", 236, 66, 13, "#f2ede6", weight=0.12, tracking=0.28))
    body.append(letters.text_el("PAN", 236, 88, 13, "#f2ede6", weight=0.12, tracking=0.28))
    body.append(_arrow(236, 116, 236, 140, width=1.6))
    body.append(letters.text_el("ACTIVE", 236, 150, 10, ORANGE, weight=0.13, tracking=0.3))
    body.append(_caption("ON THE DARK SCREEN", w, 182, cap=8))
    return _framed(w, h, body, defs)


def tutorial_9():
    """Phone: after the reveal, covering the sensor again brings the real card."""
    w, h = 300, 200
    body = [
            _phone(76, 92, 66, 126), _mini_card(76, 98, 38, pip="hearts"),
            _finger_cover(76, 35),
            _arrow(122, 92, 168, 92, width=1.8),
            _phone(222, 92, 66, 126),
            _mini_card(236, 84, 38, rot=12, white=True, pip="hearts"),
            _arrow(222, 118, 250, 136, color="#f2ede6", width=1.4, head=4)]
    body.append(_caption("COVER AGAIN FOR THE REAL CARD", w, 176, cap=8))
    return _framed(w, h, body)


def tutorial_9b():
    """iPad: after the reveal, a quick pan brings the real card, which can be moved."""
    w, h = 300, 200
    defs, swipe = _touch_swipe(40, 150, 92, 112)
    body = [
            _tablet(76, 92, 100, 128), _mini_card(76, 92, 44, pip="hearts"), swipe,
            _arrow(134, 92, 168, 92, width=1.8),
            _tablet(224, 92, 100, 128),
            _mini_card(236, 86, 44, rot=12, white=True, pip="hearts"),
            _arrow(224, 124, 254, 140, color="#f2ede6", width=1.4, head=4)]
    body.append(_caption("PAN AGAIN TO MOVE THE REAL CARD", w, 176, cap=8))
    return _framed(w, h, body, defs)


# The value cells as the performer tilts: (label, row, column, row span, column span).
KEYPAD = [
    ("A", 0, 0, 2, 2), ("2", 0, 2, 1, 1), ("3", 0, 3, 2, 2),
    ("4", 1, 2, 1, 1),
    ("5", 2, 0, 1, 1), ("6", 2, 1, 1, 1), ("7", 2, 2, 1, 1), ("8", 2, 3, 1, 1), ("9", 2, 4, 1, 1),
    ("J", 3, 0, 2, 2), ("10", 3, 2, 1, 1), ("K", 3, 3, 2, 2),
    ("Q", 4, 2, 1, 1),
]


def tutorial_keypad():
    w, h = 300, 220
    cell, gap, gx, gy = 33, 3, 18, 22
    body = []
    for label, r, c, rs, cs in KEYPAD:
        x = gx + c * (cell + gap)
        y = gy + r * (cell + gap)
        cw = cs * cell + (cs - 1) * gap
        chh = rs * cell + (rs - 1) * gap
        centre = label == "7"
        body.append(el("path", d=rrect_d(x, y, cw, chh, 6),
                       fill=ORANGE if centre else "#262320",
                       fill_opacity="0.9" if centre else "1",
                       stroke=ORANGE if centre else "#4a4440", stroke_width="1"))
        cap = 13 if len(label) == 1 else 11.5
        col = "#121212" if centre else "#f2ede6"
        body.append(letters.text_el(label, x + cw / 2, y + chh / 2 - cap / 2, cap, col,
                                    weight=0.13, tracking=0.08))
    # Legend: the phone tipped toward a cell chooses it; flat is the seven.
    lx = 246
    body.append(_phone(lx, 70, 34, 60, sensor=False))
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        x1, y1 = lx + dx * 24, 70 + dy * 38
        body.append(_arrow(x1, y1, x1 + dx * 10, y1 + dy * 10, width=1.6, head=4.5))
    body.append(letters.text_el("TILT", lx, 126, 10, "#f2ede6", weight=0.13, tracking=0.3))
    body.append(letters.text_el("TOWARD", lx, 141, 7.5, "#bdb6ac", weight=0.13, tracking=0.3))
    body.append(letters.text_el("A CELL", lx, 153, 7.5, "#bdb6ac", weight=0.13, tracking=0.3))
    body.append(letters.text_el("FLAT", lx - 12, 176, 8.5, ORANGE, weight=0.14, tracking=0.3))
    body.append(letters.text_el("7", lx + 18, 176, 8.5, ORANGE, weight=0.14))
    body.append(el("path", d=f"M{lx + 6} {179}H{lx + 11}M{lx + 6} {182}H{lx + 11}",
                   stroke=ORANGE, stroke_width="1.1", stroke_linecap="round"))
    return _framed(w, h, body)


def _wedge(cx, cy, r1, r2, a1, a2):
    """An annular sector between angles a1 and a2, in degrees clockwise from straight up."""
    def p(r, a):
        t = math.radians(a)
        return cx + r * math.sin(t), cy - r * math.cos(t)
    large = 1 if abs(a2 - a1) > 180 else 0
    x1, y1 = p(r2, a1)
    x2, y2 = p(r2, a2)
    x3, y3 = p(r1, a2)
    x4, y4 = p(r1, a1)
    return (f"M{num(x1)} {num(y1)}A{r2} {r2} 0 {large} 1 {num(x2)} {num(y2)}"
            f"L{num(x3)} {num(y3)}A{r1} {r1} 0 {large} 0 {num(x4)} {num(y4)}Z")


def _arc_arrow(cx, cy, r, a1, a2, color, width=1.5, head=5):
    """An arc from angle a1 to a2 (degrees clockwise from up) with a head at a2."""
    def p(a):
        t = math.radians(a)
        return cx + r * math.sin(t), cy - r * math.cos(t)
    x1, y1 = p(a1)
    x2, y2 = p(a2)
    sweep = 1 if a2 > a1 else 0
    # The tangent at the end, in the direction of travel.
    t = math.radians(a2)
    dirx, diry = math.cos(t), math.sin(t)
    if a2 < a1:
        dirx, diry = -dirx, -diry
    ang = math.atan2(diry, dirx)
    hx1, hy1 = x2 - head * math.cos(ang - 0.55), y2 - head * math.sin(ang - 0.55)
    hx2, hy2 = x2 - head * math.cos(ang + 0.55), y2 - head * math.sin(ang + 0.55)
    d = (f"M{num(x1)} {num(y1)}A{r} {r} 0 0 {sweep} {num(x2)} {num(y2)}"
         f"M{num(hx1)} {num(hy1)}L{num(x2)} {num(y2)}L{num(hx2)} {num(hy2)}")
    return el("path", d=d, stroke=color, stroke_width=num(width), fill="none",
              stroke_linecap="round", stroke_linejoin="round")


def tutorial_suits(ahead=False):
    """The four suit bands about the start heading; `ahead`: moved half a band to the right, so
    that pointing where the performance started is the middle of diamonds."""
    w, h = 300, 220
    cx, cy, r1, r2 = 150, 190, 40, 122
    if ahead:
        bands = [("hearts", -90, -15, "LEFT"), ("diamonds", -15, 15, "AHEAD"),
                 ("spades", 15, 45, "SLIGHT"), ("clubs", 45, 90, "FAR")]
    else:
        bands = [("hearts", -90, -30, "FAR"), ("diamonds", -30, 0, "SLIGHT"),
                 ("spades", 0, 30, "SLIGHT"), ("clubs", 30, 90, "FAR")]
    body = []
    for suit, a1, a2, word in bands:
        red = suits.colour(suit) == suits.RED
        col = RED_ON_DARK if red else PALE
        body.append(el("path", d=_wedge(cx, cy, r1, r2, a1 + 0.8, a2 - 0.8),
                       fill=col, fill_opacity="0.15" if red else "0.09",
                       stroke=col, stroke_opacity="0.45", stroke_width="1"))
        wide = a2 - a1 > 40
        mid = (a1 + a2) / 2
        t = math.radians(mid)
        rr = 86 if wide else 90
        size = 27 if wide else 21
        body.append(_pip(suit, cx + rr * math.sin(t), cy - rr * math.cos(t), size, col))
        rl = r2 + 12
        lx, ly = cx + rl * math.sin(t), cy - rl * math.cos(t)
        body.append(letters.text_el(word, lx, ly - 3.5, 7, "#8a8580", weight=0.14,
                                    tracking=0.3, rot=mid))
    # The start heading.
    body.append(el("path", d=f"M{cx} {cy - r1 + 4}V{cy - r2 - 4}", stroke=ORANGE,
                   stroke_width="1.6", stroke_dasharray="3 3", stroke_linecap="round"))
    body.append(letters.text_el("START", cx, 26, 8, ORANGE, weight=0.14, tracking=0.35))
    # The phone, seen from above, pointing at the start heading.
    body.append(_phone(cx, cy + 2, 22, 40, sensor=False))
    # Which way to turn.
    body.append(_arc_arrow(cx, cy, r1 + 14, -14, -62, "#bdb6ac"))
    body.append(_arc_arrow(cx, cy, r1 + 14, 14, 62, "#bdb6ac"))
    body.append(letters.text_el("TURN LEFT", 58, 200, 7.5, "#bdb6ac", weight=0.14, tracking=0.3))
    body.append(letters.text_el("TURN RIGHT", 242, 200, 7.5, "#bdb6ac", weight=0.14,
                                tracking=0.3))
    return _framed(w, h, body)
