#pragma once
// Moves every field of the target's matrix (a, b, c, d, tx, ty) from its current value to an end.
#include "platform/tween/TweenPlugin.h"

namespace rt {

class MatrixPlugin : public TweenPlugin {
public:
    explicit MatrixPlugin(const Matrix& end) : end_(end) {}
    std::vector<std::string> claims() const override { return {"matrix", "x", "y", "scaleX", "scaleY", "rotation"}; }
    void init(TweenTarget& target) override { start_ = target.tweenMatrix(); }
    void update(TweenTarget& target, double r) override {
        target.setTweenMatrix(Matrix{lerp(start_.a, end_.a, r), lerp(start_.b, end_.b, r), lerp(start_.c, end_.c, r),
                                     lerp(start_.d, end_.d, r), lerp(start_.tx, end_.tx, r), lerp(start_.ty, end_.ty, r)});
    }

private:
    Matrix start_, end_;
};

}  // namespace rt
