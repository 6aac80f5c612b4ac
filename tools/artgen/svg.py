"""Small SVG-writing helpers shared by the artwork generator.

Everything here is pure and deterministic: numbers are printed with a fixed
precision, element attributes keep the order they are given in, and the only
"randomness" is a seeded linear congruential generator.
"""

import math
import re


def num(v, digits=2):
    """A number printed compactly: fixed precision, no trailing zeros, no '-0'."""
    s = f"{v:.{digits}f}".rstrip("0").rstrip(".")
    if s in ("-0", ""):
        s = "0"
    return s


def attrs(**kw):
    """Attributes in the order given; underscores become dashes, None is dropped."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = "xlink:href" if k == "href" else k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = num(v)
        out.append(f'{name}="{v}"')
    return " ".join(out)


def el(tag, body=None, **kw):
    a = attrs(**kw)
    head = f"<{tag} {a}" if a else f"<{tag}"
    if body is None or body == "":
        return head + "/>"
    return f"{head}>{body}</{tag}>"


def doc(width, height, body, defs="", view_box=None):
    vb = view_box or f"0 0 {num(width)} {num(height)}"
    d = f"<defs>{defs}</defs>" if defs else ""
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" '
        'xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{num(width)}" height="{num(height)}" viewBox="{vb}">'
        f"{d}{body}</svg>\n"
    )


def stops(*items):
    """Gradient stops from (offset, colour[, opacity]) tuples."""
    out = []
    for it in items:
        off, col = it[0], it[1]
        op = it[2] if len(it) > 2 else None
        out.append(el("stop", offset=num(off, 3), stop_color=col,
                      stop_opacity=None if op is None else num(op, 3)))
    return "".join(out)


def radial(id_, items, cx=None, cy=None, r=None, fx=None, fy=None,
           user=False, transform=None):
    return el("radialGradient", stops(*items), id=id_,
              gradientUnits="userSpaceOnUse" if user else None,
              cx=None if cx is None else num(cx), cy=None if cy is None else num(cy),
              r=None if r is None else num(r),
              fx=None if fx is None else num(fx), fy=None if fy is None else num(fy),
              gradientTransform=transform)


def linear(id_, items, x1=0, y1=0, x2=0, y2=1, user=False):
    return el("linearGradient", stops(*items), id=id_,
              gradientUnits="userSpaceOnUse" if user else None,
              x1=num(x1), y1=num(y1), x2=num(x2), y2=num(y2))


class Rng:
    """Seeded linear congruential generator (deterministic across platforms)."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.next()


# --------------------------------------------------------------------------
# Path transformation: a tiny parser for the absolute commands M L H V C Q A Z
# used by the glyph and emblem tables, so that shapes drawn in a design grid can
# be placed with a scale and an offset while strokes keep their real width.

_TOKEN = re.compile(r"[MLHVCQAZ]|-?(?:\d+\.?\d*|\.\d+)")
_ARITY = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "Q": 4, "A": 7, "Z": 0}


def transform_path(d, sx, ox=0.0, oy=0.0, sy=None, rot=0.0):
    """Apply scale (sx, sy), then rotation by `rot` degrees, then the offset."""
    sy = sx if sy is None else sy
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))

    def pt(x, y):
        x, y = x * sx, y * sy
        return ox + x * cr - y * sr, oy + x * sr + y * cr

    toks = _TOKEN.findall(d)
    out = []
    i, cmd = 0, None
    cx = cy = 0.0
    while i < len(toks):
        if toks[i] in _ARITY:
            cmd = toks[i]
            i += 1
            if cmd == "Z":
                out.append("Z")
                continue
        n = _ARITY[cmd]
        args = [float(t) for t in toks[i:i + n]]
        i += n
        if cmd in ("M", "L"):
            cx, cy = args
            x, y = pt(cx, cy)
            out.append(f"{cmd}{num(x)} {num(y)}")
            if cmd == "M":
                cmd = "L"
        elif cmd in ("H", "V"):
            if cmd == "H":
                cx = args[0]
            else:
                cy = args[0]
            x, y = pt(cx, cy)
            out.append(f"L{num(x)} {num(y)}")
        elif cmd == "C":
            ps = [pt(args[k], args[k + 1]) for k in (0, 2, 4)]
            cx, cy = args[4], args[5]
            out.append("C" + " ".join(f"{num(a)} {num(b)}" for a, b in ps))
        elif cmd == "Q":
            ps = [pt(args[k], args[k + 1]) for k in (0, 2)]
            cx, cy = args[2], args[3]
            out.append("Q" + " ".join(f"{num(a)} {num(b)}" for a, b in ps))
        elif cmd == "A":
            rx, ry, phi, large, sweep, ex, ey = args
            cx, cy = ex, ey
            x, y = pt(ex, ey)
            if (sx < 0) != (sy < 0):
                sweep = 1 - sweep
            out.append(f"A{num(abs(rx * sx))} {num(abs(ry * sy))} {num(phi + rot)} "
                       f"{int(large)} {int(sweep)} {num(x)} {num(y)}")
    return "".join(out)


def circle_d(cx, cy, r):
    """A circle as path data (two half arcs), clockwise."""
    return (f"M{num(cx - r)} {num(cy)}A{num(r)} {num(r)} 0 1 1 {num(cx + r)} {num(cy)}"
            f"A{num(r)} {num(r)} 0 1 1 {num(cx - r)} {num(cy)}Z")


def ellipse_d(cx, cy, rx, ry):
    return (f"M{num(cx - rx)} {num(cy)}A{num(rx)} {num(ry)} 0 1 1 {num(cx + rx)} {num(cy)}"
            f"A{num(rx)} {num(ry)} 0 1 1 {num(cx - rx)} {num(cy)}Z")


def rrect_d(x, y, w, h, r):
    """A rounded rectangle as path data."""
    return (f"M{num(x + r)} {num(y)}H{num(x + w - r)}"
            f"A{num(r)} {num(r)} 0 0 1 {num(x + w)} {num(y + r)}V{num(y + h - r)}"
            f"A{num(r)} {num(r)} 0 0 1 {num(x + w - r)} {num(y + h)}H{num(x + r)}"
            f"A{num(r)} {num(r)} 0 0 1 {num(x)} {num(y + h - r)}V{num(y + r)}"
            f"A{num(r)} {num(r)} 0 0 1 {num(x + r)} {num(y)}Z")
