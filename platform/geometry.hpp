#pragma once
// Points, sizes, rectangles and affine transforms in points, origin top left, y downward.
//
// AffineTransform follows the phone toolkit's row-vector conventions: a point maps to
// (a·x + c·y + tx, b·x + d·y + ty). scale(t, sx, sy) and translate(t, x, y) act *before* t
// ([S]·t, [T]·t); concat(t1, t2) is t1 then t2.
#include <algorithm>
#include <cmath>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(double x, double y, double w, double h) : origin{x, y}, size{w, h} {}
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}

    double minX() const { return std::min(origin.x, origin.x + size.width); }
    double minY() const { return std::min(origin.y, origin.y + size.height); }
    double maxX() const { return std::max(origin.x, origin.x + size.width); }
    double maxY() const { return std::max(origin.y, origin.y + size.height); }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    double width() const { return std::abs(size.width); }
    double height() const { return std::abs(size.height); }
    Point center() const { return {midX(), midY()}; }
    /// Inclusive of the top and left edges, exclusive of the bottom and right ones.
    bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    bool operator==(const Rect&) const = default;
};

/// Distances from a rectangle's four edges (inward for a safe area, outward for a margin).
struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    bool operator==(const EdgeInsets&) const = default;
};

/// `r` grown by `e` on each side.
inline Rect outset(const Rect& r, const EdgeInsets& e) {
    return {r.origin.x - e.left, r.origin.y - e.top, r.size.width + e.left + e.right,
            r.size.height + e.top + e.bottom};
}

struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform makeScale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static constexpr AffineTransform makeTranslation(double x, double y) { return {1, 0, 0, 1, x, y}; }

    bool isIdentity() const { return *this == identity(); }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool operator==(const AffineTransform&) const = default;
};

/// t1 then t2.
constexpr AffineTransform concat(const AffineTransform& t1, const AffineTransform& t2) {
    return {t1.a * t2.a + t1.b * t2.c,           t1.a * t2.b + t1.b * t2.d,
            t1.c * t2.a + t1.d * t2.c,           t1.c * t2.b + t1.d * t2.d,
            t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}
/// [S]·t: the scale acts before t.
constexpr AffineTransform scale(const AffineTransform& t, double sx, double sy) {
    return concat(AffineTransform::makeScale(sx, sy), t);
}
/// [T]·t: the translation acts before t (in t's scaled coordinates).
constexpr AffineTransform translate(const AffineTransform& t, double x, double y) {
    return concat(AffineTransform::makeTranslation(x, y), t);
}

/// The bounding box of `r` mapped by `t`.
inline Rect applyToRect(const AffineTransform& t, const Rect& r) {
    const Point corners[4] = {t.apply({r.minX(), r.minY()}), t.apply({r.maxX(), r.minY()}),
                              t.apply({r.minX(), r.maxY()}), t.apply({r.maxX(), r.maxY()})};
    double x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

/// The inverse transform; the identity when `t` cannot be inverted.
inline AffineTransform invert(const AffineTransform& t) {
    const double det = t.a * t.d - t.b * t.c;
    if (det == 0) return AffineTransform::identity();
    const double a = t.d / det, b = -t.b / det, c = -t.c / det, d = t.a / det;
    return {a, b, c, d, -(t.tx * a + t.ty * c), -(t.tx * b + t.ty * d)};
}

}  // namespace platform
