#pragma once
// What a buff's attribute pair changes (BuffTypeVo.attrType1 and attrType2).
#include <cstdint>

namespace enums {

class BuffEffectEnum {
public:
    static constexpr int32_t NONE = 0;
    static constexpr int32_t ADD_POWER = 1;
    static constexpr int32_t DEDUCT_POWER = 2;
    static constexpr int32_t ADD_ARMOR = 3;
    static constexpr int32_t DEDUCT_ARMOR = 4;
    static constexpr int32_t ADD_RESIST = 5;
    static constexpr int32_t DEDUCT_RESIST = 6;
    static constexpr int32_t ADD_PHYSICAL_ATTACK = 7;
    static constexpr int32_t DEDUCT_PHYSICAL_ATTACK = 8;
};

}  // namespace enums
