#pragma once
// Ids of the windows a guide step can point into (GuideStepVo.window); 0 names no window. Control
// ids are window id x 1000 + n.
#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace enums {

class GuideWindowEnum {
public:
    static constexpr int32_t CARD_BATTLE_WIN = 1;
    static constexpr int32_t MAIN_UI = 2;
    static constexpr int32_t BUILD_WIN = 3;
    static constexpr int32_t NEW_BUILD_PAGE = 4;
    static constexpr int32_t BUILD_INFO_PAGE = 5;
    static constexpr int32_t TIP_LAYER = 6;
    static constexpr int32_t RECRUIT_HERO_WIN = 7;
    static constexpr int32_t ARMY_WIN = 8;
    static constexpr int32_t EXPEDITION_WIN = 9;
    static constexpr int32_t EXPEDITION_WIN_COPYPAGE = 10;
    static constexpr int32_t HERO_BOOK = 11;
    static constexpr int32_t ALLOCATEUNIT_PAGE = 12;
    static constexpr int32_t EQUIP_PAGE = 13;
    static constexpr int32_t CITY_MAP = 14;
    static constexpr int32_t UPGRADEDETAIL_WIN = 15;
    static constexpr int32_t EQUIP_DETAIL_WIN = 16;
    static constexpr int32_t EQUIP_STRENGTH_WIN = 17;
    static constexpr int32_t EQUIP_INLAY_WIN = 18;
    static constexpr int32_t DUTY_WIN = 19;
    static constexpr int32_t MAKE_STONE_WIN = 20;
    static constexpr int32_t CONTROLS_PER_WINDOW = 1000;

    // The window an id names, built on first use but not put on the stage; null for
    // RECRUIT_HERO_WIN (it names no window) and any id outside 1 to 20. Callers treat the result
    // as an interfaces::IGuideWindow.
    static rt::DisplayObjectPtr getWindowByID(int32_t id);
};

}  // namespace enums
