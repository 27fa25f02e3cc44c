/*
 * Maps the skill columns to the row's members. damageType is loaded as a plain number and its bits
 * are tested later by the row's helpers: 3 counts as both physical and magic, 0 as neither.
 */
#include "model/config/hero/SkillVo.h"

namespace model::config::hero {

const FieldTable& SkillVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(SkillVo, id),
        ROW_COLUMN(SkillVo, name),
        ROW_COLUMN(SkillVo, description),
        ROW_COLUMN(SkillVo, myTargetType),
        ROW_COLUMN(SkillVo, enemyTargetType),
        ROW_COLUMN(SkillVo, myAndEnemyTargetType),
        ROW_COLUMN(SkillVo, costPower),
        ROW_COLUMN(SkillVo, buffID),
        ROW_COLUMN(SkillVo, damageType),
        ROW_COLUMN(SkillVo, attrType1),
        ROW_COLUMN(SkillVo, attrValue1),
        ROW_COLUMN(SkillVo, attrType2),
        ROW_COLUMN(SkillVo, attrValue2),
        ROW_COLUMN(SkillVo, animation),
    };
    return table;
}

}  // namespace model::config::hero
