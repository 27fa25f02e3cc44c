#pragma once
// The go-target codes of the daily duties (a duty row's type) and opening the window or tab a
// code names in the main game layer.
#include <cstdint>

namespace enums {

class DutyWindowEnum {
public:
    static constexpr int32_t REWARDWIN = 1;
    static constexpr int32_t COPYPAGE = 2;
    static constexpr int32_t STENGTHWIN = 3;
    static constexpr int32_t EQUIPSETSTONEWIN = 4;
    static constexpr int32_t MAKESTONEWIN = 5;
    static constexpr int32_t ALLOCATEUNITPAGE = 6;
    static constexpr int32_t RECRUIT = 7;
    static constexpr int32_t CITYMAP = 8;
    static constexpr int32_t ARENAPAGE = 9;
    static constexpr int32_t BIGMAP = 10;
    static constexpr int32_t SHOPWIN = 11;
    static constexpr int32_t CHATWIN = 12;
    static constexpr int32_t SCIENCE_CENTER = 13;

    // 1: the check-in calendar; 2, 9, 10: the expedition window on its story-copy, arena or world
    // tab; 3-6: the hero book toggled open on its strengthening, inlay, stone-making or unit tab;
    // 7 and 13: the building window on the page of the highest tavern or science centre (7
    // without one: nothing; 13 without one: a red tip); 8: the open window closed, the city left
    // in view; 11: the shop; 12: the chat window. Any other code does nothing.
    static void getDutyWindow(int32_t code);
};

}  // namespace enums
