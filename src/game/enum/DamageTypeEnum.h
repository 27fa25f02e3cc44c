#pragma once
// A skill's damage kind (SkillVo.damageType), read as bits: bit 0 physical, bit 1 magic.
#include <cstdint>

namespace enums {

class DamageTypeEnum {
public:
    static constexpr int32_t NO_DAMAGE = 0;
    static constexpr int32_t PHYSICAL = 1;
    static constexpr int32_t MAGIC = 2;
    static constexpr int32_t PHYSICAL_MAGIC = 3;
};

}  // namespace enums
