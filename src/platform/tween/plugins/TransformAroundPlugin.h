#pragma once
// Scales and rotates the target about a pivot in its parent's space: the pivot stays where it is on
// the screen while x and y move to make up for the scaling. Without a pivot given, the centre of
// the target's bounds at the start is used.
#include <optional>

#include "platform/tween/TweenOptions.h"
#include "platform/tween/TweenPlugin.h"

namespace rt {

class TransformAroundPlugin : public TweenPlugin {
public:
    TransformAroundPlugin(std::optional<Point> pivot, const TransformValues& end) : pivot_(pivot), end_(end) {}
    std::vector<std::string> claims() const override { return {"x", "y", "scaleX", "scaleY", "rotation"}; }
    void init(TweenTarget& target) override;
    void update(TweenTarget& target, double ratio) override;

private:
    std::optional<Point> pivot_;
    TransformValues end_;
    Point pivotInParent_, pivotLocal_;
    double scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
};

}  // namespace rt
