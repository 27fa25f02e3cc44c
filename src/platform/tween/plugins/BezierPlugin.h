#pragma once
// Moves x and y along a curve that starts at the target's position. Through-points: a smooth curve
// (Catmull-Rom) that passes every point in turn, one segment per point. Quadratic: the points
// alternate control point and end point of quadratic segments. Progress is spread evenly over the
// segments. With orientation, "rotation" (degrees) follows the direction of travel.
#include "platform/tween/TweenPlugin.h"

namespace rt {

class BezierPlugin : public TweenPlugin {
public:
    BezierPlugin(std::vector<Point> points, bool through, bool orient)
        : points_(std::move(points)), through_(through), orient_(orient) {}
    std::vector<std::string> claims() const override {
        if (orient_) return {"x", "y", "rotation"};
        return {"x", "y"};
    }
    void init(TweenTarget& target) override;
    void update(TweenTarget& target, double ratio) override;
    // Position and direction at eased progress `ratio` (after init).
    Point pointAt(double ratio, Point* direction = nullptr) const;

private:
    std::vector<Point> points_;
    bool through_;
    bool orient_;
    std::vector<Point> path_;  // the start point followed by the given points
};

}  // namespace rt
