#pragma once
// Controls that guide steps point at: window id x 1000 + the control's number.
#include <cstdint>

namespace enums {

class GuideControlsEnum {
public:
    static constexpr int32_t BUILDWIN_CLOSE_BUTTON = 3002;
    static constexpr int32_t TAVERN_SELECT_HERO = 5001;
    static constexpr int32_t TAVERN_VISIT_HERO_BUTTON = 5002;
    static constexpr int32_t BARRACK_SELECT_UNIT = 5003;
    static constexpr int32_t BARRACK_SLIDER_BUTTON = 5004;
    static constexpr int32_t BARRACK_TRAIN_UNIT_BUTTON = 5005;
    static constexpr int32_t TOWNHALL_UPDATE = 5006;
    static constexpr int32_t TAVERN_TEN_VISIT = 5007;
};

}  // namespace enums
