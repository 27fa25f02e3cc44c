/*
 * Draws numbers into bitmaps that the caller owns, tinting the gain and lining it up behind the
 * current value.
 */
#include "view/build/GainFigures.h"

#include "com/mirastel/utils/BitmapNumeric.h"

namespace view::build {

// The multipliers scale each colour channel, so a white pixel of 255, 255, 255 comes out near 82,
// 240, 97.
const rt::ColorTransform GainFigures::GAIN_TINT = [] {
    rt::ColorTransform ct;
    ct.redMultiplier = 0.32;
    ct.greenMultiplier = 0.94;
    ct.blueMultiplier = 0.38;
    return ct;
}();

void GainFigures::drawGain(rt::Bitmap& gain, int64_t currentValue, int64_t nextValue) {
    gain.setBitmapData(com::mirastel::utils::BitmapNumeric::generate("+" + std::to_string(nextValue - currentValue)));
    gain.setColorTransform(GAIN_TINT);
}

void GainFigures::drawPair(rt::Bitmap& current, rt::Bitmap& gain, int64_t currentValue, int64_t nextValue) {
    current.setBitmapData(com::mirastel::utils::BitmapNumeric::generate(std::to_string(currentValue)));
    current.setColorTransform(rt::ColorTransform{});
    drawGain(gain, currentValue, nextValue);
    // Measured after the new figure is set, and scaled: x 10, width 40 and scale 0.5 put the gain
    // at 30. Without a bitmap the width counts as 0.
    const double width = current.bitmapData() ? current.bitmapData()->width() : 0;
    gain.setX(current.x() + width * current.scaleX());
    gain.setY(current.y());
}

}  // namespace view::build
