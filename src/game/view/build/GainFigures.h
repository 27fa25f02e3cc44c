#pragma once
// The figures of the upgrade previews: a current value in the normal colour and, right after it,
// its next-level gain "+n" in the green gain tint.
#include <cstdint>
#include <string>

#include "platform/ColorTransform.h"
#include "platform/display/Bitmap.h"

namespace view::build {

class GainFigures {
public:
    static const rt::ColorTransform GAIN_TINT;

    // `current` shows the value; `gain` shows "+" (next - current), placed right after it.
    static void drawPair(rt::Bitmap& current, rt::Bitmap& gain, int64_t currentValue, int64_t nextValue);
    // Just the gain "+" (next - current), tinted.
    static void drawGain(rt::Bitmap& gain, int64_t currentValue, int64_t nextValue);
    static void clear(rt::Bitmap& figure) { figure.setBitmapData(nullptr); }
};

}  // namespace view::build
