#pragma once
// Moves "alpha" and keeps "visible" off while alpha is 0 (or below), on otherwise.
#include "platform/tween/TweenPlugin.h"

namespace rt {

class AutoAlphaPlugin : public TweenPlugin {
public:
    explicit AutoAlphaPlugin(double end) : end_(end) {}
    std::vector<std::string> claims() const override { return {"alpha", "visible"}; }
    void init(TweenTarget& target) override { start_ = target.getTweenProperty("alpha").value_or(1); }
    void update(TweenTarget& target, double r) override {
        double a = lerp(start_, end_, r);
        target.setTweenProperty("alpha", a);
        target.setTweenProperty("visible", a > 0 ? 1 : 0);
    }

private:
    double start_ = 1, end_;
};

}  // namespace rt
