#pragma once
// The experience line under a hero's card in the battle end window, counting up to the gain, and,
// when the gain carried the hero into a new level, the level-up animation followed by the
// per-level attribute gains rising from the card one by one.
#include <cstdint>
#include <memory>

#include "model/hero/HeroVo.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"

namespace view::cardBattle {

class LevelupEffect {
public:
    static constexpr int32_t MAX_LEVEL = 60;
    static constexpr double COUNT_TIME = 1.7;
    static constexpr double ATTRIBUTE_STEP = 0.4;
    static constexpr double RISE = 200;
    static constexpr double RISE_TIME = 1;
    static constexpr const char* LEVELUP_EFFECT = "app:/effect/levelup.eff";
    static constexpr const char* LINE_NAME = "expLine";

    // (x, y) is the top-left corner of the hero's card in `container`.
    static void playAddExpAndLevelupEffect(const std::shared_ptr<rt::DisplayObjectContainer>& container, double x,
                                           double y, int32_t exp, const model::hero::HeroVo& hero);
    // The experience label, painted on first use and shared by every line.
    static const rt::BitmapDataPtr& expLabelTxt();
    // One rising attribute gain, added after `delay` seconds.
    static void showAttributeGrowth(int32_t attribute, int32_t value, double x, double y,
                                    const std::shared_ptr<rt::DisplayObjectContainer>& container, double delay = 0);

    static void resetForTests();
};

}  // namespace view::cardBattle
