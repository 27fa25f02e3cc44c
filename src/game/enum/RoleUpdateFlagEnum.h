/*
 * Assigns one bit to each part of a refresh message, so that a single flag word can announce
 * several parts at once. A reader tests the word against a mask with &; for example, 10 is 8 + 2
 * and marks goldcoins and food. The king data has a separate flag word, and its mask equals the
 * diamond mask, so a mask means something only together with the message it belongs to.
 */
#pragma once
// Masks of the flag words of the resource refresh (u32) and the king data (u16).
#include <cstdint>

namespace enums {

class RoleUpdateFlagEnum {
public:
    static constexpr int32_t REFESHATTRIB_diamond = 1 << 0;
    static constexpr int32_t REFESHATTRIB_food = 1 << 1;
    static constexpr int32_t REFESHATTRIB_stone = 1 << 2;
    static constexpr int32_t REFESHATTRIB_goldcoins = 1 << 3;
    static constexpr int32_t REFESHATTRIB_food_cs = 1 << 4;
    static constexpr int32_t REFESHATTRIB_stone_cs = 1 << 5;
    static constexpr int32_t REFESHATTRIB_goldcoins_cs = 1 << 6;
    static constexpr int32_t REFESHATTRIB_food_up = 1 << 7;
    static constexpr int32_t REFESHATTRIB_stone_up = 1 << 8;
    static constexpr int32_t REFESHATTRIB_goldcoins_up = 1 << 9;
    static constexpr int32_t REFESHATTRIB_population = 1 << 10;
    static constexpr int32_t REFESHATTRIB_population_up = 1 << 11;
    static constexpr int32_t REFESHATTRIB_FRIENDCNT = 1 << 12;
    static constexpr int32_t REFESHATTRIB_HERONUM = 1 << 13;
    static constexpr int32_t REFESHATTRIB_BAGNUM = 1 << 14;
    // mission() shifts this mask, so the nine mission bits must stay adjacent and in order:
    // mission(3) moves bit 15 up by 2 and gives bit 17, the same as REFESHATTRIB_MISSION3. An n of
    // 0 would shift by -1, which is undefined.
    static constexpr int32_t REFESHATTRIB_MISSION1 = 1 << 15;
    // From here on the masks no longer fit in 16 bits, so the flag word must be kept in a wider
    // type.
    static constexpr int32_t REFESHATTRIB_MISSION2 = 1 << 16;
    static constexpr int32_t REFESHATTRIB_MISSION3 = 1 << 17;
    static constexpr int32_t REFESHATTRIB_MISSION4 = 1 << 18;
    static constexpr int32_t REFESHATTRIB_MISSION5 = 1 << 19;
    static constexpr int32_t REFESHATTRIB_MISSION6 = 1 << 20;
    static constexpr int32_t REFESHATTRIB_MISSION7 = 1 << 21;
    static constexpr int32_t REFESHATTRIB_MISSION8 = 1 << 22;
    static constexpr int32_t REFESHATTRIB_MISSION9 = 1 << 23;
    // The king data's one flag: the whole king record follows.
    static constexpr int32_t REFESHATTRIB_KINGDATA = 1;

    // The mask of mission counter n (1-9).
    static constexpr int32_t mission(int n) { return REFESHATTRIB_MISSION1 << (n - 1); }
};

}  // namespace enums
