#pragma once
// A skill's damage kind (SkillVo.damageType), read as bits: bit 0 physical, bit 1 magic.
#include <cstdint>

namespace model::hero {
class HeroVo;
}

namespace enums {

class DamageTypeEnum {
public:
    static constexpr int32_t NO_DAMAGE = 0;
    static constexpr int32_t PHYSICAL = 1;
    static constexpr int32_t MAGIC = 2;
    static constexpr int32_t PHYSICAL_MAGIC = 3;

    // The attack shown beside a hero's damage of `showType`: its physical attack for PHYSICAL, its
    // magic attack for MAGIC (whatever the skill's kind), both together for PHYSICAL_MAGIC when the
    // skill deals both, else 0.
    static int32_t getHeroSkillDamage(const model::hero::HeroVo& hero, int32_t skillType, int32_t showType);
};

}  // namespace enums
