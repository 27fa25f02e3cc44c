#pragma once
// The number of a hit: "-" and the value in red digits over the card that was hit; each glyph
// bounces in turn, then the number fades and leaves its container.
#include <cstdint>

#include "platform/display/DisplayObjectContainer.h"

namespace view::cardBattle {

class DamageEffect {
public:
    static constexpr double FIRST_X = -50;
    static constexpr double GLYPH_SCALE = 0.8;
    static constexpr double BOUNCE_STEP = 0.06;
    static constexpr double BOUNCE_TIME = 0.1;
    static constexpr double BOUNCE_Y = -35;
    static constexpr double BOUNCE_SCALE = 1.2;
    static constexpr double FADE_AFTER = 1.1;
    static constexpr double FADE_TIME = 0.3;

    static void showDamage(int32_t value, rt::DisplayObjectContainer& container, double x, double y);
};

}  // namespace view::cardBattle
