/*
 * Turns a server record and a config row into a hero's working values, then keeps them in step as
 * soldiers and buffs change. A rebuild works in layers: levelled row values, equipment, set bonus,
 * life totals, and buffs last. Buffs are added straight into the attributes, not kept apart, so a
 * later change has to take off exactly what was put on. Life totals are stored and refreshed
 * through updateLife, while leadership and the card values are worked out on each call.
 */
#include "model/hero/HeroVo.h"

#include <cmath>
#include <limits>

#include "enum/AttributeEnum.h"
#include "enum/BuffEffectEnum.h"
#include "enum/UnitTypeEnum.h"
#include "managers/ConfigDataCache.h"
#include "protocol/hero/HeroDetailMessage.h"
#include "utils/IntMath.h"

namespace model::hero {

using utils::IntMath::add;
using utils::IntMath::mul;

// The record's id is looked up in the monster or the hero table. Unit id and count are written to
// their fields directly, not through the setters, so that updateLife runs once, when leadership
// and life are complete.
void HeroVo::changeFromHeroDetailMessage(const protocol::hero::HeroDetailMessage* message, bool monster,
                                         int32_t leadershipOverride) {
    if (!message) {
        clear();
        return;
    }
    auto* config = managers::ConfigDataCache::getInstance();
    auto row = monster ? config->getMonsterByID(message->id) : config->getHeroByID(message->id);
    if (!row) {
        clear();
        return;
    }
    if (monster) isBoss = row->isBoss;
    id = row->id;
    race = row->race;
    nickname = row->nickname;

    level_ = message->level;
    experience = message->exp;
    heroCurrentLife_ = message->heroLife;
    visitTime = message->visitTime;
    recruit = message->recruit;
    status = message->status;
    maxExperience = config->getHeroLeveupExpByLevel(level_);
    goldCost = row->goldCost;

    baseHeroLife = row->baseHeroLife;
    heroLifeGrowth = row->heroLifeGrowth;
    basePhysicalAttack = row->basePhysicalAttack;
    physicalAttackGrowth = row->physicalAttackGrowth;
    baseMagicAttack = row->baseMagicAttack;
    magicAttackGrowth = row->magicAttackGrowth;
    basePhysicalDefense = row->basePhysicalDefense;
    physicalDefenseGrowth = row->physicalDefenseGrowth;
    baseMagicDefense = row->baseMagicDefense;
    magicDefenseGrowth = row->magicDefenseGrowth;
    // A levelled value is base + growth x level: base 200, growth 15 and level 10 give 350. These
    // lines assign instead of adding, which drops the equipment and buff effects left by the
    // previous record. They need level_ to be set already.
    heroLife_ = add(baseHeroLife, mul(heroLifeGrowth, level_));
    physicalAttack_ = add(basePhysicalAttack, mul(physicalAttackGrowth, level_));
    magicAttack_ = add(baseMagicAttack, mul(magicAttackGrowth, level_));
    physicalDefense_ = add(basePhysicalDefense, mul(physicalDefenseGrowth, level_));
    magicDefense_ = add(baseMagicDefense, mul(magicDefenseGrowth, level_));
    moveSpeed = row->moveSpeed;

    power = message->power;
    unitID_ = message->unitID;
    unitCount_ = message->unitCount < 0 ? 0 : message->unitCount;
    woundSound = row->woundSound;

    bool overridden = leadershipOverride != 0;
    // The override replaces the base only; growth still comes on top, so override 100, growth 3
    // and level 10 give 130. Zero means no override and therefore cannot be forced as a base.
    baseInfantryLeadership = overridden ? leadershipOverride : row->baseInfantryLeadership;
    baseArcherLeadership = overridden ? leadershipOverride : row->baseArcherLeadership;
    baseCavalryLeadership = overridden ? leadershipOverride : row->baseCavalryLeadership;
    infantryLeadershipGrowth = row->infantryLeadershipGrowth;
    archerLeadershipGrowth = row->archerLeadershipGrowth;
    cavalryLeadershipGrowth = row->cavalryLeadershipGrowth;
    infantryLeadership_ = add(baseInfantryLeadership, mul(infantryLeadershipGrowth, level_));
    archerLeadership_ = add(baseArcherLeadership, mul(archerLeadershipGrowth, level_));
    cavalryLeadership_ = add(baseCavalryLeadership, mul(cavalryLeadershipGrowth, level_));

    skill1 = row->skill1;
    skill2 = row->skill2;
    // Skill id 0 means no skill, so the pointer is emptied without a lookup.
    skillVo1_ = skill1 != 0 ? config->getSkillByID(skill1) : nullptr;
    headResource = row->headResource;
    nameResource = row->nameResource;

    if (message->equipList) {
        const model::config::item::EquipSetsVo* candidate = nullptr;
        bool sameSet = true;
        for (size_t slot = 0; slot < equipList.size(); ++slot) {
            auto& equip = equipList[slot];
            if (!equip) {
                equip = std::make_shared<model::item::EquipVo>();
                equip->index = -1;
            }
            // The refill must come first, because the Add getters below return what this call
            // computes from the new record.
            equip->changeFromEquipMessage(&(*message->equipList)[slot]);
            heroLife_ = add(heroLife_, equip->heroLifeAdd());
            physicalAttack_ = add(physicalAttack_, equip->physicalAttackAdd());
            magicAttack_ = add(magicAttack_, equip->magicAttackAdd());
            physicalDefense_ = add(physicalDefense_, equip->physicalDefenseAdd());
            magicDefense_ = add(magicDefense_, equip->magicDefenseAdd());
            moveSpeed = add(moveSpeed, equip->movespeedAdd());
            infantryLeadership_ = add(infantryLeadership_, equip->infantryLeadershipAdd());
            archerLeadership_ = add(archerLeadership_, equip->archerLeadershipAdd());
            cavalryLeadership_ = add(cavalryLeadership_, equip->cavalryLeadershipAdd());
            // Slot 0 names the candidate set and the other slots must point to the same set row.
            // Four items without a set also agree, on a null candidate, so the test after the loop
            // checks both conditions.
            if (slot == 0)
                candidate = equip->setsVo.get();
            else if (equip->setsVo.get() != candidate)
                sameSet = false;
        }
        // Applied after the loop so that a multiplying bonus acts on the level value plus the
        // equipment of all four slots.
        if (sameSet && candidate) applySetBonus(*candidate);
    }

    unit_ = config->getUnitByID(unitID_);
    // Reads unit_, the equipped leadership and heroLife_, so it follows them. The buffs below
    // change attack and defence values only, so life needs no second update.
    updateLife();

    // The values above are fresh, without any buff: the record's buffs go on them as they are.
    if (message->buffList) fillBuffs(*message->buffList, false);
}

// Maps an attribute id to the live field, so that a bonus can change it in place. An id with no
// field here gives null, which the caller has to check.
int32_t* HeroVo::valueOfAttribute(int32_t attribute) {
    using enums::AttributeEnum;
    switch (attribute) {
        case AttributeEnum::SKILL_PHYSICAL_ATTACK: return &physicalAttack_;
        case AttributeEnum::SKILL_MAGIC_ATTACK: return &magicAttack_;
        case AttributeEnum::PHYSICAL_DEFENSE: return &physicalDefense_;
        case AttributeEnum::MAGIC_DEFENSE: return &magicDefense_;
        case AttributeEnum::MOVE_SPEED: return &moveSpeed;
        case AttributeEnum::INFANTRY_LEADERSHIP: return &infantryLeadership_;
        case AttributeEnum::CAVALRY_LEADERSHIP: return &cavalryLeadership_;
        case AttributeEnum::ARCHER_LEADERSHIP: return &archerLeadership_;
        case AttributeEnum::LIFE: return &heroLife_;
        default: return nullptr;
    }
}

// A value type of 0 adds the amount, and another type multiplies by it: an attack of 120 becomes
// 150 with type 0 and amount 30, or 240 with type 1 and amount 2. If both bonuses name one
// attribute, the second works on the result of the first.
void HeroVo::applySetBonus(const model::config::item::EquipSetsVo& set) {
    const std::array<std::array<int32_t, 3>, 2> triples = {{
        {set.attrType1, set.valueType1, set.attrValue1},
        {set.attrType2, set.valueType2, set.attrValue2},
    }};
    for (const auto& [attr, valueType, amount] : triples) {
        int32_t* value = valueOfAttribute(attr);
        if (!value) continue;
        *value = valueType != 0 ? mul(*value, amount) : add(*value, amount);
    }
}

// The unit row is replaced before updateLife, which takes both the life per soldier and the
// leadership class from it.
void HeroVo::setUnitID(int32_t value) {
    unitID_ = value;
    unit_ = managers::ConfigDataCache::getInstance()->getUnitByID(value);
    updateLife();
}

void HeroVo::setUnitCount(int32_t value) {
    unitCount_ = value < 0 ? 0 : value;
    updateLife();
}

void HeroVo::setUnitCount(double value) {
    double t = std::trunc(value);
    // Written as a negated test so that NaN, which fails every comparison, also ends as 0. A count
    // of -3.7 gives 0 and 12.9 goes on as 12.
    if (!(t > 0)) {
        setUnitCount(int32_t{0});
        return;
    }
    // The limit is tested before the cast, because converting a double outside the int32_t range
    // is undefined. Infinity ends at the maximum too.
    setUnitCount(t >= static_cast<double>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                                : static_cast<int32_t>(t));
}

int32_t HeroVo::leadership() const {
    if (!unit_) return 0;
    switch (unit_->type) {
        case enums::UnitTypeEnum::INFANTRY: return infantryLeadership_;
        case enums::UnitTypeEnum::ARCHER: return archerLeadership_;
        case enums::UnitTypeEnum::CAVALRY: return cavalryLeadership_;
        default: return 0;
    }
}

// With attack 120, unit attack 8 and 50 soldiers this gives 520. Buffs on physical attack count at
// once, since nothing is stored.
int32_t HeroVo::cardAttack() const { return unit_ ? add(physicalAttack_, mul(unit_->attack, unitCount_)) : 0; }

int32_t HeroVo::cardRealDefense() const { return unit_ ? add(unit_->defense, basePhysicalDefense) : basePhysicalDefense; }

// Current life counts the soldiers present, full life the soldiers that leadership allows. With 20
// life per soldier, 50 soldiers and current hero life 300, life_ is 1300; with leadership 80 and
// heroLife_ 400, maxLife_ is 2000.
void HeroVo::updateLife() {
    if (unit_ && unitCount_ != 0) {
        life_ = add(mul(unit_->life, unitCount_), heroCurrentLife_);
        maxLife_ = add(mul(unit_->life, leadership()), heroLife_);
    } else {
        life_ = heroCurrentLife_;
    }
}

// Puts a buff's two effects on with sign 1 and takes them off with sign -1. ADD_ARMOR with amount
// 5 and overlap 3 adds 15, then subtracts 15; a DEDUCT type works the other way round. Taking off
// cancels putting on only while the buff's amounts and overlap are the same in both calls. Other
// effect types leave the hero unchanged.
void HeroVo::applyBuff(const model::cardBattle::BuffVo& buff, int32_t sign) {
    using enums::BuffEffectEnum;
    for (const auto& [type, amount] : {std::pair{buff.attrType1, buff.attrValue1}, std::pair{buff.attrType2, buff.attrValue2}}) {
        int32_t change = mul(mul(amount, buff.overlap), sign);
        switch (type) {
            case BuffEffectEnum::ADD_ARMOR: physicalDefense_ = add(physicalDefense_, change); break;
            case BuffEffectEnum::DEDUCT_ARMOR: physicalDefense_ = utils::IntMath::sub(physicalDefense_, change); break;
            case BuffEffectEnum::ADD_RESIST: magicDefense_ = add(magicDefense_, change); break;
            case BuffEffectEnum::DEDUCT_RESIST: magicDefense_ = utils::IntMath::sub(magicDefense_, change); break;
            case BuffEffectEnum::ADD_PHYSICAL_ATTACK: physicalAttack_ = add(physicalAttack_, change); break;
            case BuffEffectEnum::DEDUCT_PHYSICAL_ATTACK:
                physicalAttack_ = utils::IntMath::sub(physicalAttack_, change);
                break;
            default: break;
        }
    }
}

// No list leaves the buffs alone, while an empty list takes them all off.
void HeroVo::updateBuff(const std::vector<protocol::cardBattle::BuffMessage>* list) {
    if (list) fillBuffs(*list, true);
}

// Buffs are matched by position, not by id. `takeOffOld` must be false right after a rebuild: the
// attributes were just recomputed without buffs, and taking old ones off would subtract amounts
// they do not contain.
void HeroVo::fillBuffs(const std::vector<protocol::cardBattle::BuffMessage>& list, bool takeOffOld) {
    if (!buffList) buffList.emplace();
    auto& buffs = *buffList;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i < buffs.size()) {
            // The old effect comes off before fromBuffMessage overwrites the object, since its old
            // amounts and overlap are held nowhere else.
            if (takeOffOld) applyBuff(*buffs[i], -1);
        } else {
            buffs.push_back(std::make_shared<model::cardBattle::BuffVo>());
        }
        buffs[i]->fromBuffMessage(&list[i]);
        applyBuff(*buffs[i], 1);
    }
    // Fewer records than buffs: with two records over three buffs, the third is taken off here
    // before resize drops it.
    if (buffs.size() > list.size()) {
        if (takeOffOld)
            for (size_t i = list.size(); i < buffs.size(); ++i) applyBuff(*buffs[i], -1);
        buffs.resize(list.size());
    }
}

// A buff whose id is already present raises that entry's overlap instead of joining the list; at
// maxStack nothing changes, and no second entry is made. A new id stores the caller's own object.
void HeroVo::addBuff(const BuffPtr& buff) {
    if (!buff) return;
    if (!buffList) buffList.emplace();
    for (auto& present : *buffList) {
        if (present->id != buff->id) continue;
        if (present->overlap < present->maxStack) {
            present->overlap += 1;
            applyBuff(*buff, 1);
        }
        return;
    }
    buffList->push_back(buff);
    applyBuff(*buff, 1);
}

// Looks for the same object, not the same id, so another object with an equal id removes nothing.
// The effect comes off at the buff's present overlap.
void HeroVo::removeBuff(const BuffPtr& buff) {
    if (!buff || !buffList) return;
    for (auto it = buffList->begin(); it != buffList->end(); ++it) {
        if (*it != buff) continue;
        buffList->erase(it);
        applyBuff(*buff, -1);
        return;
    }
}

// Takes the effects off before dropping the list, because the attributes live on here.
void HeroVo::clearBuff() {
    if (!buffList) return;
    for (auto& buff : *buffList) applyBuff(*buff, -1);
    buffList.reset();
}

std::shared_ptr<HeroVo> HeroVo::clone() const {
    // Copying copies the fixed-size equipment slots and the buff list as new containers holding
    // the same objects.
    return std::make_shared<HeroVo>(*this);
}

// Zeroes the attributes themselves, so the buff list can simply be dropped at the end without
// taking its effects off.
void HeroVo::clear() {
    id = 0;
    armyIndex = -1;
    race = 0;
    nickname.clear();
    level_ = 0;
    maxExperience = 0;
    status = 0;
    power = 0;
    unitID_ = 0;
    unit_.reset();
    unitCount_ = 0;
    skill1 = 0;
    skill2 = 0;
    life_ = 0;
    moveSpeed = 0;
    baseHeroLife = heroLifeGrowth = heroLife_ = 0;
    basePhysicalAttack = physicalAttackGrowth = physicalAttack_ = 0;
    baseMagicAttack = magicAttackGrowth = magicAttack_ = 0;
    basePhysicalDefense = physicalDefenseGrowth = physicalDefense_ = 0;
    baseMagicDefense = magicDefenseGrowth = magicDefense_ = 0;
    baseInfantryLeadership = infantryLeadershipGrowth = infantryLeadership_ = 0;
    baseArcherLeadership = archerLeadershipGrowth = archerLeadership_ = 0;
    baseCavalryLeadership = cavalryLeadershipGrowth = cavalryLeadership_ = 0;
    skillVo1_.reset();
    headResource.clear();
    nameResource.clear();
    woundSound.clear();
    buffList.reset();
}

}  // namespace model::hero
