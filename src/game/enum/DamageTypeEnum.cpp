/*
 * Picks the attack figure for one shown damage kind; the skill's own kind matters only for the
 * combined one.
 */
#include "enum/DamageTypeEnum.h"

#include "model/hero/HeroVo.h"

namespace enums {

int32_t DamageTypeEnum::getHeroSkillDamage(const model::hero::HeroVo& hero, int32_t skillType, int32_t showType) {
    switch (showType) {
        case PHYSICAL: return hero.physicalAttack();
        case MAGIC: return hero.magicAttack();
        case PHYSICAL_MAGIC:
            // Added as unsigned so that a sum past the int32_t range wraps instead of being
            // undefined.
            return skillType == PHYSICAL_MAGIC ? static_cast<int32_t>(static_cast<uint32_t>(hero.physicalAttack()) +
                                                                      static_cast<uint32_t>(hero.magicAttack()))
                                               : 0;
        default: return 0;
    }
}

}  // namespace enums
