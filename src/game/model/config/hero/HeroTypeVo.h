#pragma once
// One hero type ("Hero.txt") or monster type ("Monster.txt"), both keyed by id. A hero of level n
// has base + growth x n of each levelled value.
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"
#include <vector>

namespace model::config::hero {

class HeroTypeVo : public RowOf<HeroTypeVo> {
public:
    int32_t id = 0;
    int32_t race = 0;
    std::string nickname;
    int32_t basePhysicalAttack = 0;
    int32_t physicalAttackGrowth = 0;
    int32_t baseMagicAttack = 0;
    int32_t magicAttackGrowth = 0;
    int32_t basePhysicalDefense = 0;
    int32_t baseMagicDefense = 0;
    int32_t moveSpeed = 0;
    int32_t baseInfantryLeadership = 0;
    int32_t infantryLeadershipGrowth = 0;
    int32_t baseArcherLeadership = 0;
    int32_t archerLeadershipGrowth = 0;
    int32_t baseCavalryLeadership = 0;
    int32_t cavalryLeadershipGrowth = 0;
    int32_t skill1 = 0;  // 0 for none; also picks the skill icon
    int32_t skill2 = 0;  // 0 for none
    std::string headResource;
    std::string nameResource;
    int32_t maxPower = 0;
    bool isBoss = false;
    std::string woundSound;
    int32_t baseHeroLife = 0;
    int32_t heroLifeGrowth = 0;
    int32_t goldCost = 0;
    int32_t physicalDefenseGrowth = 0;
    int32_t magicDefenseGrowth = 0;
    std::string dropMaybe;  // equipment ids separated by "|"; "0" for none
    std::string dropMust;  // equipment ids separated by "|"; "0" for none
    int32_t cardID = 0;

    // The equipment ids of a drop list, in order; "0", empty pieces and 0 ids name nothing.
    static IntList getDropList(const std::string& list);
    IntList getDropMaybe() const { return getDropList(dropMaybe); }
    IntList getDropMust() const { return getDropList(dropMust); }

    static const FieldTable& fields();
};

}  // namespace model::config::hero
