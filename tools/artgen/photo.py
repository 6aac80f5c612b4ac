"""The photo reveal's picture: a card photographed lying on a wooden table.

The picture is 780 x 1040 points (a phone photo's 3:4). The table is one artwork
("photo_table", with the card's soft shadow already cast on it), the card is the
card's own face laid on it by the app, and "photo_light" goes over both: the warm
lamp light from the top left and the lens's darker corners that make the face look
photographed rather than drawn. The app places the face with the numbers below
(trick/photo_reveal.cpp keeps the same three).
"""

import math

from svg import Rng, doc, el, linear, num, radial

W, H = 780, 1040
CARD_CX, CARD_CY = 404, 548   # the face's centre on the picture
CARD_W = 340                  # the face's width on the picture (508 x 700 scaled)
CARD_ROT = -7.0               # degrees, counter-clockwise as the toolkit turns
CARD_H = CARD_W * 700 / 508


def _grain(rng, y0, y1):
    """Thin wavy grain lines across one plank, lighter and darker than the wood."""
    out = []
    y = y0 + 3
    while y < y1 - 2:
        amp = rng.uniform(1.5, 6)
        phase = rng.uniform(0, 6.28)
        waves = rng.uniform(1.2, 3.2)
        pts = []
        for i in range(0, 27):
            x = i * W / 26
            yy = y + amp * math.sin(phase + waves * 2 * math.pi * x / W)
            pts.append(f"{num(x)} {num(yy)}")
        dark = rng.next() < 0.6
        out.append(el("path", d="M" + " L".join(pts), fill="none",
                      stroke="#2a1608" if dark else "#c98c52",
                      stroke_width=num(rng.uniform(0.6, 2.2)),
                      opacity=num(rng.uniform(0.12, 0.4) if dark else rng.uniform(0.08, 0.22))))
        y += rng.uniform(4, 11)
    return "".join(out)


def table():
    rng = Rng(20270103)
    defs = (linear("wood", [(0, "#7a4a26"), (0.5, "#8c5a31"), (1, "#6b3f1f")], 0, 0, 1, 1)
            + el("filter", el("feGaussianBlur", stdDeviation="14"), id="soft",
                 x="-30%", y="-30%", width="160%", height="160%"))
    body = [el("rect", width=W, height=H, fill="url(#wood)")]
    planks = [0, 300, 610, 860, H]
    for a, b in zip(planks, planks[1:]):
        tint = rng.uniform(-0.08, 0.08)
        body.append(el("rect", y=a, width=W, height=b - a,
                       fill="#000" if tint < 0 else "#e0a060", opacity=num(abs(tint), 3)))
        body.append(_grain(rng, a, b))
        # A knot on some planks.
        if rng.next() < 0.7:
            kx, ky = rng.uniform(60, W - 60), rng.uniform(a + 30, b - 30)
            for r in (22, 15, 9, 4):
                body.append(el("ellipse", cx=num(kx), cy=num(ky), rx=num(r * 1.9), ry=num(r),
                               fill="none", stroke="#2a1608", stroke_width="1.4", opacity="0.3"))
        if b < H:
            body.append(el("rect", y=b - 1.5, width=W, height=3, fill="#1e0f05", opacity="0.55"))
    # The card's shadow: the lamp is at the top left, so it falls to the bottom right.
    body.append(el("rect", x=num(CARD_CX - CARD_W / 2 + 10), y=num(CARD_CY - CARD_H / 2 + 16),
                   width=num(CARD_W), height=num(CARD_H), rx="18", fill="#000", opacity="0.55",
                   filter="url(#soft)",
                   transform=f"rotate({num(CARD_ROT)} {num(CARD_CX + 10)} {num(CARD_CY + 16)})"))
    return doc(W, H, "".join(body), defs)


def light():
    defs = (radial("lamp", [(0, "#fff4dc", 0.34), (0.55, "#ffe2b0", 0.08), (1, "#ffe2b0", 0)],
                   cx=150, cy=120, r=820, user=True)
            + radial("lens", [(0, "#000", 0), (0.62, "#000", 0), (1, "#000", 0.55)],
                     cx=W / 2, cy=H / 2, r=math.hypot(W, H) / 2, user=True))
    body = (el("rect", width=W, height=H, fill="url(#lamp)")
            + el("rect", width=W, height=H, fill="#ffb060", opacity="0.05")
            + el("rect", width=W, height=H, fill="url(#lens)"))
    return doc(W, H, body, defs)
