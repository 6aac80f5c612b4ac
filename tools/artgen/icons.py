"""The app icon, the web app icons and the catalogue icons of both collections."""

import math

import suits
from svg import circle_d, doc, el, linear, num, radial, rrect_d, transform_path

ORANGE = "#ff6600"


# ------------------------------------------------------------ the app icon

def _velkor_art(k=1.0):
    """The icon's drawing on a 1024 grid; `k` shrinks the motif about the centre
    (the maskable icon keeps it inside the safe zone) while the ground stays full-bleed."""
    defs = [
        radial("bg", [(0, "#2a1408"), (0.55, "#120d0a"), (1, "#070707")],
               cx=0.5, cy=0.72, r=0.85),
        radial("glow", [(0, "#ff8a2a", 0.55), (0.4, ORANGE, 0.22), (1, ORANGE, 0)],
               cx=512, cy=650, r=470, user=True),
        linear("edge", [(0, "#ffb366"), (1, ORANGE)], x1=0, y1=0, x2=0, y2=1),
        linear("face", [(0, "#1f1c1a"), (1, "#0e0d0c")], x1=0, y1=0, x2=0, y2=1),
        linear("pip", [(0, "#ffc27a"), (0.5, "#ff7a1a"), (1, "#d94f00")],
               x1=0, y1=0, x2=0, y2=1),
        radial("halo", [(0, "#ff9a3c", 0.34), (0.45, "#ff7a1a", 0.12), (1, ORANGE, 0)]),
    ]
    cw, ch, r = 430, 600, 44
    back = el("path", d=rrect_d(-cw / 2, -ch / 2, cw, ch, r),
              transform="translate(592 520) rotate(11)", fill="#141210",
              stroke=ORANGE, stroke_opacity="0.45", stroke_width="8")
    front_t = "translate(466 520) rotate(-7)"
    front = (el("path", d=rrect_d(-cw / 2, -ch / 2, cw, ch, r), transform=front_t,
                fill="url(#face)", stroke="url(#edge)", stroke_width="12")
             + el("path", d=rrect_d(-cw / 2 + 30, -ch / 2 + 30, cw - 60, ch - 60, 22),
                  transform=front_t, fill="none", stroke=ORANGE, stroke_opacity="0.35",
                  stroke_width="4"))
    halo = el("ellipse", cx="0", cy="-6", rx="175", ry="195", fill="url(#halo)",
              transform=front_t)
    spade = el("path", d=transform_path(suits.SPADE, 2.5, 0, -6), transform=front_t,
               fill="url(#pip)")
    motif = back + front + halo + spade
    if k != 1.0:
        motif = f'<g transform="translate(512 512) scale({num(k, 3)}) translate(-512 -512)">{motif}</g>'
    body = (el("rect", width="1024", height="1024", fill="url(#bg)")
            + el("rect", width="1024", height="1024", fill="url(#glow)") + motif)
    return "".join(defs), body


def velkor_icon(size=1024, k=1.0, rounded=True):
    """The app icon. Rounded: a rounded square with clear corners, as the icon is
    shown among the catalogue's tiles and as a web icon; otherwise full-bleed
    (the maskable web icon, whose shape the launcher cuts)."""
    defs, body = _velkor_art(k)
    if rounded:
        defs += f'<clipPath id="c"><path d="{rrect_d(0, 0, 1024, 1024, 225)}"/></clipPath>'
        body = f'<g clip-path="url(#c)">{body}</g>'
    return doc(size, size, body, defs=defs, view_box="0 0 1024 1024")


# ------------------------------------------------------------ catalogue icons
# Glyphs are drawn on the icon's own 120 grid, centred on (60, 60), as strokes
# (width 4.5) unless they say otherwise.

def _star(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{num(cx + r * math.cos(a))} {num(cy + r * math.sin(a))}")
    return "M" + "L".join(pts) + "Z"


QUORVANE = [
    # accent, stroke path, filled path
    ("#ffb347", "M70 34A28 28 0 1 0 82 78A22 22 0 1 1 70 34Z", ""),                 # crescent
    ("#4fd1c5", "M28 60Q60 30 92 60Q60 90 28 60Z", circle_d(60, 60, 9)),              # eye
    ("#a78bfa", _star(60, 62, 30, 12.5), ""),                                          # star
    ("#f6c453", circle_d(60, 42, 12) + "M60 54V90M60 74H72M60 84H70", ""),             # key
    ("#ff6b6b", "M40 30H80M40 90H80M45 30C45 48 57 54 57 60C57 66 45 72 45 90"
                "M75 30C75 48 63 54 63 60C63 66 75 72 75 90", "M50 86Q60 72 70 86Z"),  # hourglass
    ("#ff8a3d", "M60 28C72 44 80 54 80 68A20 20 0 0 1 40 68C40 56 48 50 52 40"
                "C56 48 58 52 62 54C64 46 63 38 60 28Z", ""),                            # flame
    ("#60a5fa", "M60 30L90 84H30Z", circle_d(60, 66, 6)),                               # pyramid
    ("#f472b6", "M60 60C52 48 34 46 34 60C34 74 52 72 60 60C68 48 86 46 86 60"
                "C86 74 68 72 60 60Z", ""),                                               # infinity
]

LUMORAX = [
    ("#e8c37a", "M46 77L44 38Q44 34 48 34H72Q76 34 76 38L74 77M30 78Q60 92 90 78",
     "M45.4 64H74.6L74.3 71H45.7Z"),                                                     # top hat
    ("#9ae6b4", "M36 86L74 48", _star(82, 38, 12, 4.5, 4, -90)),                        # wand
    ("#7dd3fc", circle_d(60, 54, 24) + "M44 86H76M48 78L44 86M72 78L76 86",
     "M50 46A10 10 0 0 1 58 40A12 12 0 0 0 50 52Z"),                                     # crystal ball
    ("#fca5a5", rrect_d(34, 34, 52, 52, 10),
     circle_d(47, 47, 4.5) + circle_d(60, 60, 4.5) + circle_d(73, 73, 4.5)),             # die
    ("#fbbf24", circle_d(60, 60, 27) + circle_d(60, 60, 19), _star(60, 60, 9, 4)),      # coin
    ("#c4b5fd", circle_d(50, 60, 18) + circle_d(70, 60, 18), ""),                       # rings
    ("#fb923c", "", "",
     el("path", d=rrect_d(-16, -23, 32, 46, 5), transform="translate(50 56) rotate(-10)",
        fill="none", stroke="#fb923c", stroke_width="4.5", stroke_opacity="0.55")
     + el("path", d=rrect_d(-16, -23, 32, 46, 5), transform="translate(68 64) rotate(8)",
          fill="#171513", stroke="#fb923c", stroke_width="4.5")
     + el("path", d=transform_path(suits.HEART, 0.2, 0, 0), transform="translate(68 64) rotate(8)",
          fill="#fb923c")),                                                               # two cards
]


def _tile(accent, stroke_d, fill_d, family, extra=""):
    size, r = 120, 26.4
    shape = rrect_d(0, 0, size, size, r)
    defs = (linear("b", [(0, "#262422"), (1, "#0b0b0b")], x1=0, y1=0, x2=0.4, y2=1)
            + (radial("a", [(0, accent, 0.32), (1, accent, 0)], cx=0.5, cy=0.5, r=0.5)
               if family == "quorvane" else
               radial("a", [(0, accent, 0.38), (1, accent, 0)], cx=0.5, cy=1.0, r=0.7)))
    parts = [el("path", d=shape, fill="url(#b)"),
             el("path", d=shape, fill="url(#a)")]
    if family == "quorvane":
        parts.append(el("path", d=circle_d(60, 60, 44), fill="none", stroke=accent,
                        stroke_opacity="0.35", stroke_width="1.2"))
    if stroke_d:
        parts.append(el("path", d=stroke_d, fill="none", stroke=accent, stroke_width="4.5",
                        stroke_linecap="round", stroke_linejoin="round"))
    if fill_d:
        parts.append(el("path", d=fill_d, fill=accent))
    parts.append(extra)
    parts.append(el("path", d=rrect_d(0.75, 0.75, size - 1.5, size - 1.5, r - 0.75),
                    fill="none", stroke="#fff", stroke_opacity="0.08", stroke_width="1.5"))
    return doc(size, size, "".join(parts), defs=defs)


def quorvane_icon(i):
    accent, sd, fd = QUORVANE[i - 1]
    return _tile(accent, sd, fd, "quorvane")


def lumorax_icon(i):
    accent, sd, fd, *extra = LUMORAX[i - 2]
    return _tile(accent, sd, fd, "lumorax", "".join(extra))
