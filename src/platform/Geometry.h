/*
 * Matrices map points and rectangles between coordinate spaces; rectangles can then be merged,
 * clipped or hit-tested along the axes. Each operation returns a new value and leaves its operands
 * unchanged, so calls can be chained. y grows downwards, from top() to bottom().
 */
#pragma once
// Points, rectangles and 2D affine matrices of the display tree.
#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Left and top edges are inside, right and bottom ones outside: for x 0 and width 10, 0 hits
    // and 10 misses, so neighbours do not both claim a shared edge.
    bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rect united(const Rect& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return Rect{l, t, r - l, b - t};
    }
    Rect intersection(const Rect& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that merely touch give the zero rectangle at the origin.
        if (r <= l || b <= t) return Rect{};
        return Rect{l, t, r - l, b - t};
    }
    bool operator==(const Rect&) const = default;
};

// | a c tx |
// | b d ty |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point transform(Point p) const { return Point{a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransform(Point p) const { return Point{a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The matrix that applies `this` first, then `m`.
    Matrix then(const Matrix& m) const {
        // Order matters: translation(10, 0).then(scaling(2, 2)) has tx 20, the reverse order has
        // tx 10.
        return Matrix{a * m.a + b * m.c,         a * m.b + b * m.d,         c * m.a + d * m.c,
                      c * m.b + d * m.d,         tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
    }
    Matrix inverted() const {
        double det = a * d - b * c;
        // A singular matrix has no inverse; this result sends every point to (-tx, -ty) instead of
        // dividing by zero.
        if (det == 0) return Matrix{0, 0, 0, 0, -tx, -ty};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is undone in the inverted axes: scale 2 with tx 10 becomes scale 0.5 with tx
        // -5.
        return Matrix{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Axis-aligned bounds of `r` after this transform.
    Rect transformRect(const Rect& r) const {
        // All four corners are needed, since a rotation or a negative scale can make any of them
        // the extreme one: scaling(-1, 1) turns x 0..10 into -10..0.
        Point p[4] = {transform({r.x, r.y}), transform({r.right(), r.y}), transform({r.x, r.bottom()}),
                      transform({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return Rect{l, t, rr - l, bb - t};
    }
    static Matrix translation(double x, double y) { return Matrix{1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return Matrix{sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians) {
        double cs = std::cos(radians), sn = std::sin(radians);
        return Matrix{cs, sn, -sn, cs, 0, 0};
    }
    bool operator==(const Matrix&) const = default;
};

}  // namespace rt
