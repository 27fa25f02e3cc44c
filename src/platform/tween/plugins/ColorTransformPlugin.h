#pragma once
// Moves the target's colour transform from its current value to an end value. For tints and
// brightness the alpha fields are left as they are.
#include "platform/tween/TweenPlugin.h"

namespace rt {

class ColorTransformPlugin : public TweenPlugin {
public:
    ColorTransformPlugin(const ColorTransform& end, bool keepAlpha) : end_(end), keepAlpha_(keepAlpha) {}
    // The colour scale of brightness: 0 black, 1 unchanged, 2 white.
    static ColorTransform brightnessTransform(double b);
    // A tint towards 0xRRGGBB by `amount` (0 none, 1 the full colour).
    static ColorTransform tintTransform(uint32_t rgb, double amount);

    std::vector<std::string> claims() const override { return {"colorTransform"}; }
    void init(TweenTarget& target) override;
    void update(TweenTarget& target, double ratio) override;

private:
    ColorTransform start_, end_;
    bool keepAlpha_;
};

}  // namespace rt
