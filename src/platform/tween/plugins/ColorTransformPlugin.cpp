/*
 * Builds end transforms for brightness and tint, and blends a target's colour transform towards a
 * stored end. init captures the start and update mixes start and end by the ratio. init must run
 * first, because update blends from that captured start and not from the target's present state.
 */
#include "platform/tween/plugins/ColorTransformPlugin.h"

namespace rt {

ColorTransform ColorTransformPlugin::brightnessTransform(double b) {
    ColorTransform ct;
    if (b <= 1) {
        double m = b < 0 ? 0 : b;
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = m;
    } else {
        // Above 1 the multiplier falls while the offset rises: 1.5 gives 0.5 and 127.5, so black
        // turns mid-grey and 255 stays 255.
        double v = b > 2 ? 2 : b;
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 2 - v;
        ct.redOffset = ct.greenOffset = ct.blueOffset = (v - 1) * 255;
    }
    return ct;
}

ColorTransform ColorTransformPlugin::tintTransform(uint32_t rgb, double amount) {
    ColorTransform ct;
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 - amount;
    // 0xFF8000 at 0.5 gives offsets 127.5, 64 and 0, added to channels halved by the multiplier.
    ct.redOffset = ((rgb >> 16) & 0xFF) * amount;
    ct.greenOffset = ((rgb >> 8) & 0xFF) * amount;
    ct.blueOffset = (rgb & 0xFF) * amount;
    return ct;
}

void ColorTransformPlugin::init(TweenTarget& target) {
    start_ = target.tweenColorTransform();
    // With the start's alpha copied into the end, both sides of the blend are equal and alpha
    // holds still.
    if (keepAlpha_) {
        end_.alphaMultiplier = start_.alphaMultiplier;
        end_.alphaOffset = start_.alphaOffset;
    }
}

void ColorTransformPlugin::update(TweenTarget& target, double r) {
    ColorTransform ct;
    ct.redMultiplier = lerp(start_.redMultiplier, end_.redMultiplier, r);
    ct.greenMultiplier = lerp(start_.greenMultiplier, end_.greenMultiplier, r);
    ct.blueMultiplier = lerp(start_.blueMultiplier, end_.blueMultiplier, r);
    ct.alphaMultiplier = lerp(start_.alphaMultiplier, end_.alphaMultiplier, r);
    ct.redOffset = lerp(start_.redOffset, end_.redOffset, r);
    ct.greenOffset = lerp(start_.greenOffset, end_.greenOffset, r);
    ct.blueOffset = lerp(start_.blueOffset, end_.blueOffset, r);
    ct.alphaOffset = lerp(start_.alphaOffset, end_.alphaOffset, r);
    target.setTweenColorTransform(ct);
}

}  // namespace rt
