#pragma once
// One hero: its hero (or monster) row and what the server says of it, with the values that follow:
// levelled attributes, equipment and set bonuses, soldiers, life, leadership and card values.
// A hero is rebuilt in place by each new record, so every holder of it sees the new values.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/cardBattle/BuffVo.h"
#include "model/config/hero/HeroTypeVo.h"
#include "model/config/hero/SkillVo.h"
#include "model/config/unit/UnitTypeVo.h"
#include "model/item/EquipVo.h"

namespace protocol::hero {
class HeroDetailMessage;
}
namespace protocol::cardBattle {
class BuffMessage;
}

namespace model::hero {

class HeroVo : public model::config::hero::HeroTypeVo {
public:
    using EquipPtr = std::shared_ptr<model::item::EquipVo>;
    using BuffPtr = std::shared_ptr<model::cardBattle::BuffVo>;
    using BuffList = std::vector<BuffPtr>;
    static constexpr int EQUIP_COUNT = 4;

    // Rebuilds the whole hero from a record and its row (the monster table in the monster form);
    // no record or no row leaves the cleared hero. A non-zero `leadershipOverride` replaces the
    // three base leaderships.
    void changeFromHeroDetailMessage(const protocol::hero::HeroDetailMessage* message, bool monster = false,
                                     int32_t leadershipOverride = 0);

    int32_t unitID() const { return unitID_; }
    // Stores the id, looks up its unit row (none without one) and updates life.
    void setUnitID(int32_t value);
    int32_t unitCount() const { return unitCount_; }
    // Stores the count (0 when negative) and updates life.
    void setUnitCount(int32_t value);
    // A real count is truncated toward zero first.
    void setUnitCount(double value);

    // Makes the buff list mirror the records position by position, taking the old effects off.
    void updateBuff(const std::vector<protocol::cardBattle::BuffMessage>* list);
    void addBuff(const BuffPtr& buff);
    void removeBuff(const BuffPtr& buff);
    void clearBuff();

    // An independent copy: own lists, shared rows, equipment and buff objects.
    std::shared_ptr<HeroVo> clone() const;
    void clear();

    int32_t level() const { return level_; }
    const std::shared_ptr<model::config::unit::UnitTypeVo>& unit() const { return unit_; }
    int32_t heroCurrentLife() const { return heroCurrentLife_; }
    int32_t heroLife() const { return heroLife_; }
    int32_t physicalAttack() const { return physicalAttack_; }
    int32_t magicAttack() const { return magicAttack_; }
    int32_t physicalDefense() const { return physicalDefense_; }
    int32_t magicDefense() const { return magicDefense_; }
    int32_t infantryLeadership() const { return infantryLeadership_; }
    int32_t cavalryLeadership() const { return cavalryLeadership_; }
    int32_t archerLeadership() const { return archerLeadership_; }
    int32_t life() const { return life_; }
    int32_t maxLife() const { return maxLife_; }
    const std::shared_ptr<model::config::hero::SkillVo>& skillVo1() const { return skillVo1_; }

    // The leadership of the assigned unit's class; 0 without a unit row.
    int32_t leadership() const;
    // physicalAttack + unit attack x count with a unit row, else 0.
    int32_t cardAttack() const;
    // Unit defence + the row's base defence (level, equipment and buffs left out).
    int32_t cardRealDefense() const;

    int32_t status = 0;
    int32_t power = 0;
    int32_t experience = 0;
    int32_t maxExperience = 0;
    int32_t visitTime = 0;
    bool recruit = false;
    int32_t armyIndex = -1;
    // Worn equipment by slot (weapon, helmet, armour, boots); a slot keeps its object once made.
    std::array<EquipPtr, EQUIP_COUNT> equipList{};
    // Buffs on the card; none until a record or an operation makes the list.
    std::optional<BuffList> buffList;

private:
    void updateLife();
    void applyBuff(const model::cardBattle::BuffVo& buff, int32_t sign);
    void fillBuffs(const std::vector<protocol::cardBattle::BuffMessage>& list, bool takeOffOld);
    void applySetBonus(const model::config::item::EquipSetsVo& set);
    int32_t* valueOfAttribute(int32_t attribute);

    int32_t level_ = 0;
    int32_t unitID_ = 0;
    std::shared_ptr<model::config::unit::UnitTypeVo> unit_;
    int32_t unitCount_ = 0;
    int32_t heroCurrentLife_ = 0;
    int32_t heroLife_ = 0;
    int32_t physicalAttack_ = 0;
    int32_t magicAttack_ = 0;
    int32_t physicalDefense_ = 0;
    int32_t magicDefense_ = 0;
    int32_t infantryLeadership_ = 0;
    int32_t cavalryLeadership_ = 0;
    int32_t archerLeadership_ = 0;
    int32_t life_ = 0;
    int32_t maxLife_ = 0;
    std::shared_ptr<model::config::hero::SkillVo> skillVo1_;
};

}  // namespace model::hero
