#pragma once
// Item types (EquipTypeVo.type); for equipment also the worn slot. There is no type 6.
#include <cstdint>

namespace enums {

class EquipPositionEnum {
public:
    static constexpr int32_t WEAPON = 0;
    static constexpr int32_t HELMET = 1;
    static constexpr int32_t ARMOR = 2;
    static constexpr int32_t BOOTS = 3;
    static constexpr int32_t STONE = 4;
    static constexpr int32_t GOODS = 5;
    static constexpr int32_t GIFT = 7;
    static constexpr int32_t HEOR_CARD = 8;
    static constexpr int32_t MAX_EQUIPMENT_COUNT = 4;
};

}  // namespace enums
