/*
 * Maps the columns shared by hero and monster types and turns their drop lists into ids. The two
 * drop columns stay in the row as raw text; getDropMaybe() and getDropMust() parse that text anew
 * on each call through getDropList(), so they follow later changes to it.
 */
#include "model/config/hero/HeroTypeVo.h"

#include <string_view>

#include "model/config/CellConverter.h"
#include "model/config/TableReader.h"

namespace model::config::hero {

const FieldTable& HeroTypeVo::fields() {
    static const FieldTable table{
        ROW_COLUMN(HeroTypeVo, id),
        ROW_COLUMN(HeroTypeVo, race),
        ROW_COLUMN(HeroTypeVo, nickname),
        ROW_COLUMN(HeroTypeVo, basePhysicalAttack),
        ROW_COLUMN(HeroTypeVo, physicalAttackGrowth),
        ROW_COLUMN(HeroTypeVo, baseMagicAttack),
        ROW_COLUMN(HeroTypeVo, magicAttackGrowth),
        ROW_COLUMN(HeroTypeVo, basePhysicalDefense),
        ROW_COLUMN(HeroTypeVo, baseMagicDefense),
        ROW_COLUMN(HeroTypeVo, moveSpeed),
        ROW_COLUMN(HeroTypeVo, baseInfantryLeadership),
        ROW_COLUMN(HeroTypeVo, infantryLeadershipGrowth),
        ROW_COLUMN(HeroTypeVo, baseArcherLeadership),
        ROW_COLUMN(HeroTypeVo, archerLeadershipGrowth),
        ROW_COLUMN(HeroTypeVo, baseCavalryLeadership),
        ROW_COLUMN(HeroTypeVo, cavalryLeadershipGrowth),
        ROW_COLUMN(HeroTypeVo, skill1),
        ROW_COLUMN(HeroTypeVo, skill2),
        ROW_COLUMN(HeroTypeVo, headResource),
        ROW_COLUMN(HeroTypeVo, nameResource),
        ROW_COLUMN(HeroTypeVo, maxPower),
        ROW_COLUMN(HeroTypeVo, isBoss),
        ROW_COLUMN(HeroTypeVo, woundSound),
        ROW_COLUMN(HeroTypeVo, baseHeroLife),
        ROW_COLUMN(HeroTypeVo, heroLifeGrowth),
        ROW_COLUMN(HeroTypeVo, goldCost),
        ROW_COLUMN(HeroTypeVo, physicalDefenseGrowth),
        ROW_COLUMN(HeroTypeVo, magicDefenseGrowth),
        ROW_COLUMN(HeroTypeVo, dropMaybe),
        ROW_COLUMN(HeroTypeVo, dropMust),
        ROW_COLUMN(HeroTypeVo, cardID),
    };
    return table;
}

// Splits at "|" and converts piece by piece: "101|0|205|101" gives 101, 205, 101. Order and
// duplicates are kept, and a list that names nothing gives an empty result.
IntList HeroTypeVo::getDropList(const std::string& list) {
    IntList ids;
    for (std::string_view piece : TableReader::split(list, '|')) {
        int32_t id = CellConverter::toInt(piece);
        // Dropping 0 here is what makes the "0" placeholder mean no drops, so callers need no
        // special case for it.
        if (id != 0) ids.push_back(id);
    }
    return ids;
}

}  // namespace model::config::hero
