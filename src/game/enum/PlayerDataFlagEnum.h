#pragma once
// The sections a player look-up asks for, as bits of one byte.
#include <cstdint>

namespace enums {

class PlayerDataFlagEnum {
public:
    static constexpr int32_t PALAY_INFO_FLAG_NOT_CHANGE = 1;  // base: sex, head, name
    static constexpr int32_t PALAY_INFO_FLAG_CAN_CHANGE = 2;
    static constexpr int32_t PALAY_INFO_FLAG_CITY = 4;
    static constexpr int32_t PALAY_INFO_FLAG_HERO = 8;
};

}  // namespace enums
