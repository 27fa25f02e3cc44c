#pragma once
// The windows a task row names, by code, and opening them in the main game layer.
#include <cstdint>

namespace enums {

class DutyWindowEnum {
public:
    static constexpr int32_t STENGTHWIN = 3;
    static constexpr int32_t EQUIPSETSTONEWIN = 4;
    static constexpr int32_t MAKESTONEWIN = 5;
    static constexpr int32_t RECRUIT = 7;
    static constexpr int32_t SCIENCE_CENTER = 13;

    // 3, 4, 5: the hero book toggled open on its strengthening, inlay or stone-making tab; 7 and 13:
    // the building window on the page of the highest tavern or science centre (13 without one:
    // a red tip). Any other code does nothing.
    static void getDutyWindow(int32_t code);
};

}  // namespace enums
