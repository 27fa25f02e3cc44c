/*
 * Moves a target along a curve through or guided by given points. init() builds path_ from the
 * target's position and must run before update(), which asks pointAt() for a position and a
 * direction and writes them to the target.
 */
#include "platform/tween/plugins/BezierPlugin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

void BezierPlugin::init(TweenTarget& target) {
    path_.clear();
    path_.push_back(Point{target.getTweenProperty("x").value_or(0), target.getTweenProperty("y").value_or(0)});
    path_.insert(path_.end(), points_.begin(), points_.end());
    // A quadratic path needs pairs; a lone last point becomes a straight segment to it.
    if (!through_ && points_.size() % 2 == 1) path_.push_back(path_.back());
}

Point BezierPlugin::pointAt(double ratio, Point* dir) const {
    if (path_.size() < 2) {
        if (dir) *dir = Point{};
        return path_.empty() ? Point{} : path_.front();
    }
    // Three through-points give a path of 4 and 3 segments; four quadratic points give a path of 5
    // and 2 segments.
    size_t segments = through_ ? path_.size() - 1 : (path_.size() - 1) / 2;
    double s = ratio * static_cast<double>(segments);
    // Overshooting eases run on past the ends along the first and last segment.
    size_t i = static_cast<size_t>(std::clamp(std::floor(s), 0.0, static_cast<double>(segments - 1)));
    // With 3 segments, ratio 0.5 gives segment 1 at t 0.5. Ratio 1 stays in segment 2 with t 1,
    // and 1.1 gives t 1.3 there.
    double t = s - static_cast<double>(i);
    if (through_) {
        const Point& p0 = path_[i];
        const Point& p1 = path_[i + 1];
        // An inner point's tangent is half the chord between its neighbours, the same for both
        // segments meeting there, so the curve has no kink. End points use their own segment's
        // chord, which makes a two-point path straight.
        Point m0 = i == 0 ? Point{p1.x - p0.x, p1.y - p0.y}
                          : Point{(p1.x - path_[i - 1].x) / 2, (p1.y - path_[i - 1].y) / 2};
        Point m1 = i + 2 >= path_.size() ? Point{p1.x - p0.x, p1.y - p0.y}
                                         : Point{(path_[i + 2].x - p0.x) / 2, (path_[i + 2].y - p0.y) / 2};
        double t2 = t * t, t3 = t2 * t;
        double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
        if (dir) {
            double d00 = 6 * t2 - 6 * t, d10 = 3 * t2 - 4 * t + 1, d01 = -6 * t2 + 6 * t, d11 = 3 * t2 - 2 * t;
            *dir = Point{d00 * p0.x + d10 * m0.x + d01 * p1.x + d11 * m1.x,
                         d00 * p0.y + d10 * m0.y + d01 * p1.y + d11 * m1.y};
        }
        return Point{h00 * p0.x + h10 * m0.x + h01 * p1.x + h11 * m1.x,
                     h00 * p0.y + h10 * m0.y + h01 * p1.y + h11 * m1.y};
    }
    // Segments share end points: segment 1 uses path entries 2, 3 and 4.
    const Point& a = path_[2 * i];
    const Point& c = path_[2 * i + 1];
    const Point& b = path_[2 * i + 2];
    double u = 1 - t;
    if (dir) *dir = Point{2 * u * (c.x - a.x) + 2 * t * (b.x - c.x), 2 * u * (c.y - a.y) + 2 * t * (b.y - c.y)};
    return Point{u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

void BezierPlugin::update(TweenTarget& target, double r) {
    if (path_.size() < 2) return;
    Point dir;
    Point p = pointAt(r, &dir);
    target.setTweenProperty("x", p.x);
    target.setTweenProperty("y", p.y);
    // A zero direction has no angle and would turn the target to 0, so the last rotation is kept.
    // This happens at the end of a segment whose control point equals its end point.
    if (orient_ && (dir.x != 0 || dir.y != 0))
        target.setTweenProperty("rotation", std::atan2(dir.y, dir.x) * 180 / std::numbers::pi);
}

}  // namespace rt
