#pragma once
// One hero skill ("Skill.txt", keyed by id). damageType is a bit set of PHYSICAL_DAMAGE and
// MAGIC_DAMAGE; the target types are SkillMyTargetEnum and SkillEnemyTargetEnum values.
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::hero {

class SkillVo : public RowOf<SkillVo> {
public:
    static constexpr int32_t NONE_DAMAGE = 0;
    static constexpr int32_t PHYSICAL_DAMAGE = 1;
    static constexpr int32_t MAGIC_DAMAGE = 2;
    int32_t id = 0;
    std::string name;
    std::string description;
    int32_t myTargetType = 0;
    int32_t enemyTargetType = 0;
    int32_t myAndEnemyTargetType = 0;
    int32_t costPower = 0;
    int32_t buffID = 0;  // 0 for none
    int32_t damageType = 0;
    int32_t attrType1 = 0;
    int32_t attrValue1 = 0;
    int32_t attrType2 = 0;
    int32_t attrValue2 = 0;
    int32_t animation = 0;

    bool dealsPhysicalDamage() const { return (damageType & PHYSICAL_DAMAGE) != 0; }
    bool dealsMagicDamage() const { return (damageType & MAGIC_DAMAGE) != 0; }

    static const FieldTable& fields();
};

}  // namespace model::config::hero
