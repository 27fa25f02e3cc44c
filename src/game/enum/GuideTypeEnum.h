#pragma once
// The pointer of a guide step (GuideStepVo.guideType): a kind in the low three bits, GLOW as a bit
// above them, and DRAG_DOWN only as the whole value.
#include <cstdint>

namespace enums {

class GuideTypeEnum {
public:
    static constexpr int32_t ARROW_DOWN = 1;
    static constexpr int32_t ARROW_LEFT = 2;
    static constexpr int32_t ARROW_UP = 3;
    static constexpr int32_t ARROW_RIGHT = 4;
    static constexpr int32_t SLIDER_ARROW = 5;
    static constexpr int32_t GLOW = 8;
    static constexpr int32_t DRAG_DOWN = 16;
    static constexpr int32_t POINTER_MASK = 7;

    static constexpr int32_t pointerOf(int32_t guideType) { return guideType & POINTER_MASK; }
    static constexpr bool glows(int32_t guideType) { return (guideType & GLOW) != 0; }
    static constexpr bool isDragDown(int32_t guideType) { return guideType == DRAG_DOWN; }
};

}  // namespace enums
