/*
 * Works out how an object turned by rotationX is drawn in perspective, and undoes that for hit
 * tests. viewOf takes the eye from the object's stage, viewIn carries it into another drawing
 * space, and of combines it with the flat matrix into one Homography. flatten inverts that map.
 */
#include "platform/display/Projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace rt {

// Half the width over the tangent of half the angle: a width of 1024 gives 512 / tan(27.5°), about
// 983.5.
double Projection::focalLength(double stageWidth) {
    return stageWidth / 2 / std::tan(FIELD_OF_VIEW / 2 * std::numbers::pi / 180);
}

Projection::View Projection::viewOf(const DisplayObject& o) {
    if (const Stage* s = o.stage()) return View{s->projectionCenter(), focalLength(s->stageWidth())};
    return View{Point{DEFAULT_WIDTH / 2, 0}, focalLength(DEFAULT_WIDTH)};
}

// The square root of the determinant is the mean scale: a = d = 2 with b = c = 0 gives 2, so the
// focal length doubles.
Projection::View Projection::viewIn(const View& view, const Matrix& rootToTarget) {
    const double scale = std::sqrt(std::abs(rootToTarget.a * rootToTarget.d - rootToTarget.b * rootToTarget.c));
    return View{rootToTarget.transform(view.centre), view.focalLength * scale};
}

Homography Projection::of(const DisplayObject& o, const Matrix& world, const View& view) {
    const double angle = o.rotationX() * std::numbers::pi / 180;
    const double cs = std::cos(angle), sn = std::sin(angle);
    const double axis = o.rotationXAxis();
    // Turning: y -> axis + (y - axis) cos, at the depth (y - axis) sin in local units.
    const Homography turn{{1, 0, 0, 0, cs, axis * (1 - cs), 0, 0, 1}};
    Homography h = turn.then(Homography::of(world));
    // Depth in drawing-space pixels: local units along y times the scale of y in the drawing.
    const double unit = std::hypot(world.c, world.d);
    const double f = view.focalLength > 0 ? view.focalLength : focalLength(DEFAULT_WIDTH);
    // The weight (f + depth) / f, linear in the local point.
    const double dy = unit * sn / f, d0 = -unit * sn * axis / f;
    // A point p is drawn at centre + (p - centre) / w, which is (p + centre * (w - 1)) / w. Here w
    // - 1 = dy * y + d0, so the centre times these two terms goes into the x and y rows. On the
    // axis w is 1 and points stay where they are.
    h.m[0 * 3 + 1] += view.centre.x * dy;
    h.m[0 * 3 + 2] += view.centre.x * d0;
    h.m[1 * 3 + 1] += view.centre.y * dy;
    h.m[1 * 3 + 2] += view.centre.y * d0;
    h.m[6] = 0;
    h.m[7] = dy;
    h.m[8] = 1 + d0;
    return h;
}

std::optional<Rect> Projection::imageBounds(const Homography& h, const Rect& r) {
    const Point corners[4] = {{r.x, r.y}, {r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}};
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Four corners are enough: the weight is linear, so if it is positive at all of them it is
    // positive across the rectangle.
    for (int i = 0; i < 4; ++i) {
        if (!inFront(h, corners[i])) return std::nullopt;
        const auto p = h.apply(corners[i]);
        if (!p) return std::nullopt;
        if (i == 0) {
            x0 = x1 = p->x;
            y0 = y1 = p->y;
        }
        x0 = std::min(x0, p->x), y0 = std::min(y0, p->y), x1 = std::max(x1, p->x), y1 = std::max(y1, p->y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

std::optional<Point> Projection::flatten(const DisplayObject& o, Point global) {
    const Matrix world = o.concatenatedMatrix();
    const Homography h = of(o, world, viewOf(o));
    const auto back = h.inverted();
    if (!back) return std::nullopt;
    const auto local = back->apply(global);
    // The inverse also yields points behind the eye, so the local point is checked against the
    // forward map.
    if (!local || !inFront(h, *local)) return std::nullopt;
    return world.transform(*local);
}

}  // namespace rt
