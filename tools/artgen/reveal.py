"""The revelation veil, 1000 x 2000 points, opening around its centre (500, 1000).

The performance places it at x -100, y -433 on a 390 x 844 screen, so at 1x the
screen sees its region x 100..490, y 433..1277 and the centre lies at the
screen point (400, 567); the veil then grows ten (or fifteen) times about that
centre while the card fades in beneath. Everything is drawn with gradients so
that it stays smooth at any scale:

- a clear core of radius CLEAR: at 10x every screen point lies within 87 points
  of the centre (even when a tap in a corner moved the centre), so the core is
  wide enough for the whole card to be seen once the growth ends;
- an ember rim just outside the core, broken into soft tongues of light so the
  opening reads as a burning edge rather than a ruled circle;
- warm smoke fading into an almost opaque black veil further out, with faint
  drifting wisps that catch the glow.
"""

import math

from svg import Rng, doc, el, num, radial

W, H = 1000, 2000
CX, CY = W / 2, H / 2
CLEAR = 96       # fully transparent radius
REACH = 1150     # beyond the farthest corner (1118)


def _o(r):
    return r / REACH


def _nearest(x, y, rx, ry, tilt_deg):
    """The distance from the veil's centre to a tilted ellipse (0 when it covers the centre)."""
    t = math.radians(tilt_deg)
    # The centre in the ellipse's own axes.
    dx, dy = CX - x, CY - y
    u = dx * math.cos(t) + dy * math.sin(t)
    v = -dx * math.sin(t) + dy * math.cos(t)
    if (u / rx) ** 2 + (v / ry) ** 2 <= 1:
        return 0.0
    best = float("inf")
    for k in range(360):
        w = 2 * math.pi * k / 360
        ex, ey = rx * math.cos(w), ry * math.sin(w)
        best = min(best, math.hypot(x + ex * math.cos(t) - ey * math.sin(t) - CX,
                                    y + ex * math.sin(t) + ey * math.cos(t) - CY))
    return best


def _ellipse(x, y, rx, ry, tilt, fill, opacity=None):
    """A soft ellipse of the veil; it must stay outside the clear core."""
    if _nearest(x, y, rx, ry, tilt) < CLEAR + 2:
        return ""
    return el("ellipse", cx=num(x), cy=num(y), rx=num(rx), ry=num(ry), fill=fill,
              opacity=None if opacity is None else num(opacity),
              transform=f"rotate({num(tilt)} {num(x)} {num(y)})")


def revelation():
    rng = Rng(20240613)
    defs = []
    body = []

    # The veil itself: clear core, a thin bright edge, ember, smoke, black.
    defs.append(radial("v", [
        (0, "#ffd08a", 0),
        (_o(CLEAR), "#ffd08a", 0),
        (_o(CLEAR + 6), "#ffd08a", 0.30),
        (_o(CLEAR + 16), "#ff8a2a", 0.66),
        (_o(CLEAR + 34), "#a8340c", 0.86),
        (_o(CLEAR + 64), "#2e140b", 0.955),
        (_o(CLEAR + 160), "#120d0b", 0.985),
        (1, "#050505", 1),
    ], cx=CX, cy=CY, r=REACH, user=True))
    body.append(el("rect", width=W, height=H, fill="url(#v)"))

    # Licks of light along the edge: soft ellipses lying along the rim, of
    # uneven length and strength, so the opening reads as a burning edge rather
    # than a ruled circle. None reaches into the clear core.
    defs.append(radial("t", [(0, "#ffc070", 0.55), (0.5, "#ff7a1e", 0.25),
                             (1, "#ff6600", 0)]))
    n = 26
    for i in range(n):
        a = 2 * math.pi * (i + rng.uniform(-0.45, 0.45)) / n
        along = rng.uniform(22, 48)          # half-length along the rim
        across = rng.uniform(8, 15)          # half-width across it
        dist = CLEAR + across + rng.uniform(4, 18)
        x, y = CX + dist * math.cos(a), CY + dist * math.sin(a)
        body.append(_ellipse(x, y, along, across, math.degrees(a) + 90, "url(#t)",
                             rng.uniform(0.25, 0.9)))
    # Smoke wisps: wide, faint, warm near the rim and grey further out.
    defs.append(radial("w", [(0, "#7a4a32", 0.24), (0.6, "#3a261c", 0.12),
                             (1, "#1a1210", 0)]))
    defs.append(radial("x", [(0, "#6c6460", 0.12), (0.6, "#3a3432", 0.06),
                             (1, "#201c1a", 0)]))
    for i in range(34):
        a = rng.uniform(0, 2 * math.pi)
        dist = rng.uniform(CLEAR + 110, 900)
        x, y = CX + dist * math.cos(a), CY + dist * math.sin(a) * 1.35
        rx = rng.uniform(150, 320)
        ry = rx * rng.uniform(0.16, 0.3)
        tilt = math.degrees(a) + 90 + rng.uniform(-20, 20)
        fill = "url(#w)" if dist < 420 else "url(#x)"
        body.append(_ellipse(x, y, rx, ry, tilt, fill))

    # A few sparks drifting off the rim.
    defs.append(radial("k", [(0, "#ffe2b0", 0.9), (0.35, "#ff9a3c", 0.5), (1, "#ff6600", 0)]))
    for i in range(26):
        a = rng.uniform(0, 2 * math.pi)
        dist = rng.uniform(CLEAR + 40, CLEAR + 420)
        r = rng.uniform(2.2, 5.5) * (1.2 - (dist - CLEAR) / 600)
        if dist - r < CLEAR + 2:
            continue
        body.append(el("circle", cx=num(CX + dist * math.cos(a)),
                       cy=num(CY + dist * math.sin(a)), r=num(r), fill="url(#k)"))
    return doc(W, H, "".join(body), defs="".join(defs))
