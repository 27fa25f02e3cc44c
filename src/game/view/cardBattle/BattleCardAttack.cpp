// Actions of a battle card: how one starts, which weapon serves its attack code, how many hits each
// target takes with which values, and how the action goes on or ends.
#include <cmath>
#include <set>

#include "enum/AttackEffectTypeEnum.h"
#include "enum/UnitTypeEnum.h"
#include "view/cardBattle/BattleCard.h"
#include "view/cardBattle/HeroSlot.h"
#include "view/cardBattle/weapon/ArcherWeapon.h"
#include "view/cardBattle/weapon/ChargeWeapon.h"
#include "view/cardBattle/weapon/MagicWeapon.h"
#include "view/cardBattle/weapon/MeleeWeapon.h"
#include "view/cardBattle/weapon/ThrowWeapon.h"

namespace view::cardBattle {

using E = enums::AttackEffectTypeEnum;

namespace {

enum class Kind { None, Archer, Melee, Charge, Throw, Magic };

// The sets share no code, so the order of the tests does not matter. A code in none of them, such
// as 39, gives None: changeWeapon then makes no weapon and no attack function, and startAttack
// ends the action at once.
Kind kindOf(int32_t code) {
    static const std::set<int32_t> archer = {8, 9, 10, 13, 15, 20, 21, 1007, 1008, 1011, 1012, 1013};
    static const std::set<int32_t> melee = {1,  2,  3,  4,  12, 17, 19, 25, 28, 29,   30,   31,   32,  33,
                                            34, 35, 36, 37, 38, 40, 43, 1001, 1005, 1006, 1026};
    static const std::set<int32_t> charge = {5, 6, 7, 11, 14, 16, 26, 27, 44, 45};
    static const std::set<int32_t> thrown = {18, 22, 23, 24, 41, 42, 1003, 1010, 1025, 1027};
    static const std::set<int32_t> magic = {1002, 1004, 1009, 1014, 1015, 1016, 1017, 1018,
                                            1019, 1020, 1021, 1022, 1023, 1024};
    if (archer.count(code)) return Kind::Archer;
    if (melee.count(code)) return Kind::Melee;
    if (charge.count(code)) return Kind::Charge;
    if (thrown.count(code)) return Kind::Throw;
    if (magic.count(code)) return Kind::Magic;
    return Kind::None;
}

// A missing hero counts as life 0, so checkHurtCount treats that side as not living.
int32_t lifeOf(const BattleCard::HeroPtr& hero) { return hero ? hero->life() : 0; }

int32_t unitTypeOf(const BattleCard::HeroPtr& hero) {
    return hero && hero->unit() ? hero->unit()->type : 0;
}

}  // namespace

rt::Callback BattleCard::endAttackRoutine() { return routine("endAttack", [this] { endAttack(); }); }

// The end of the action hangs on the end of the fade, so onAttackComplete does not run while the
// mask is still fading.
rt::Callback BattleCard::maskOutThenEnd() {
    return routine("maskOutThenEnd", [this] { hideSkillMask(endAttackRoutine()); });
}

// Unpacks shake count, number display and target index. Arguments left out fall back to
// DEFAULT_SHAKE, true and -1, so a call without arguments lands one full hit on the main target.
rt::Callback BattleCard::targetHurtRoutine() {
    return routine("targetHurt", [this](const rt::Args& a) {
        targetHurt(rt::arg<int32_t>(a, 0, DEFAULT_SHAKE), rt::arg<bool>(a, 1, true), rt::arg<int32_t>(a, 2, -1));
    });
}

void BattleCard::attackNow(int32_t code, const std::vector<CardPtr>& targetList, const std::vector<SlotPtr>& slots,
                           const std::vector<int32_t>& damages, std::optional<std::vector<bool>> dead, int32_t count) {
    isPlayingAnimation = true;
    // startAttack takes one off this count as each attack begins, so a count of 1 is already 0
    // while that attack plays and endAttack then finishes the action.
    attackCount = count;
    changeWeapon(code, targetList, slots, damages, std::move(dead));
    startAttack();
}

void BattleCard::moveToAttack(int32_t code, const std::vector<CardPtr>& targetList,
                              const std::vector<int32_t>& damages, std::optional<std::vector<bool>> dead,
                              const std::vector<SlotPtr>& slots) {
    isPlayingAnimation = true;
    changeWeapon(code, targetList, slots, damages, std::move(dead));
    attackCount = 2;
    // Without a target there is nowhere to walk; startAttack takes its own no-target branch and
    // ends the action.
    if (!mainTarget) {
        startAttack();
        return;
    }
    walkToMainTarget();
}

void BattleCard::walkToMainTarget() {
    startMove(mainTarget->x(), _isMirror ? -MOVE_SPEED : MOVE_SPEED, routine("startAttack", [this] { startAttack(); }),
              {}, routine("checkDistance", [this] { checkDistance(); }));
}

void BattleCard::checkDistance() {
    // An own card at x 100 walking to a target at 600 in steps of 4 first comes within 135.2 at x
    // 468, where the gap is 132.
    if (mainTarget && std::abs(x() - mainTarget->x()) < STRIKE_RANGE) stopMove();
}

void BattleCard::startAttack() {
    if (!mainTarget || !attackFunction || !weapon) {
        // The count must be 0 before endAttack. With attacks left, endAttack would go to
        // continueAttack, which can come straight back here, and the two would call each other
        // without end.
        attackCount = 0;
        endAttack();
        return;
    }
    if (!stage()) {
        // Off the ground nothing of the sequence would ever play, so the action would not end:
        // every hit value lands at once instead. A value whose target has no card or slot cannot
        // land anywhere and is dropped, so the loop always ends.
        for (size_t i = 0; i < targetDamages.size(); ++i)
            while (!targetDamages[i].empty()) {
                const size_t left = targetDamages[i].size();
                targetHurt(0, false, static_cast<int32_t>(i));
                if (targetDamages[i].size() == left) targetDamages[i].erase(targetDamages[i].begin());
            }
        // All hit values are spent by now, so attacks still counted have nothing left to deliver.
        attackCount = 0;
        endAttack();
        return;
    }
    // Counted down before the sequence starts, because endAttack reads the count to decide whether
    // another attack follows.
    --attackCount;
    attackFunction();
}

void BattleCard::releaseBattle() {
    onAttackComplete = {};
    onAttackCompleteParams.reset();
    attackFunction = {};
    targets.clear();
    targetSlots.clear();
    targetDamages.clear();
    targetDead.reset();
    mainTarget.reset();
    mainTargetSlot.reset();
    // The weapon has its own target lists and hit routine, so these are emptied too, in case
    // something else still holds the weapon. The parent is checked because a hammer throw may
    // already have taken the weapon off the card.
    if (weapon) {
        weapon->targets.clear();
        weapon->targetSlots.clear();
        weapon->onHurt = {};
        weapon->onHurtParams.reset();
        if (weapon->parent() == this) removeChild(weapon.get());
        weapon.reset();
    }
}

void BattleCard::endAttack() {
    if (attackCount > 0 && !isDead) {
        continueAttack();
        return;
    }
    isPlayingAnimation = false;
    // The callback and its arguments are moved out and the fields cleared before the call. The
    // callback may start a new action on this card and set a new onAttackComplete, which clearing
    // afterwards would wipe.
    rt::Callback done = std::move(onAttackComplete);
    onAttackComplete = {};
    auto params = std::move(onAttackCompleteParams);
    onAttackCompleteParams.reset();
    if (done) done(params.value_or(rt::Args{}));
}

void BattleCard::continueAttack() {
    // A dead target ends the action even with attacks left; the count is zeroed first so that
    // endAttack finishes instead of calling back here.
    if (!mainTarget || mainTarget->isDead) {
        attackCount = 0;
        endAttack();
        return;
    }
    if (attackCount <= 0) {
        endAttack();
        return;
    }
    // A hit can knock the target back, so a melee card closes the distance again before its next
    // attack. The other kinds attack from where they stand.
    if (std::dynamic_pointer_cast<weapon::MeleeWeapon>(weapon)) walkToMainTarget();
    else startAttack();
}

void BattleCard::changeWeapon(int32_t code, const std::vector<CardPtr>& targetList, const std::vector<SlotPtr>& slots,
                              const std::vector<int32_t>& damages, std::optional<std::vector<bool>> dead) {
    isDead = false;
    // Cleared first, so that a code of no known kind cannot leave the previous attack's sequence
    // in place.
    attackFunction = nullptr;
    dropWeapon();

    attackType = code;
    targets = targetList;
    targetSlots = slots;
    targetDead = std::move(dead);
    mainTarget = targets.empty() ? nullptr : targets.front();
    mainTargetSlot = targetSlots.empty() ? nullptr : targetSlots.front();
    // The home position that jumps and charges return to. In moveToAttack it is taken before the
    // walk, so it is the starting place and not the strike position.
    oldX = x();
    oldY = y();
    targetDamages.clear();

    int32_t n = E::getHurtCount(code);
    std::shared_ptr<weapon::WeaponBase> made;
    switch (kindOf(code)) {
        case Kind::Archer:
            made = std::make_shared<weapon::ArcherWeapon>();
            attackFunction = [this] { archerAttack(); };
            break;
        case Kind::Melee: {
            auto melee = std::make_shared<weapon::MeleeWeapon>();
            if (code == E::MELEE_DUAL_WIELD_AXE) {
                melee->onHurt = targetHurtRoutine();
                // The 1 is the shake count that targetHurtRoutine reads as its first argument.
                melee->onHurtParams = rt::Args{int32_t{1}};
            } else if (code == E::MELEE_SKILL_FIREHAMMER || code == E::MELEE_SKILL_FIREAXE ||
                       code == E::MELEE_SKILL_BLOODAXE) {
                melee->onHurt = routine("onSkillAttack", [this](const rt::Args& a) {
                    onSkillAttack(rt::arg<int32_t>(a, 0, DEFAULT_SHAKE));
                });
            } else {
                melee->onHurt = targetHurtRoutine();
            }
            made = melee;
            attackFunction = [this] { meleeAttack(); };
            break;
        }
        case Kind::Charge:
            made = std::make_shared<weapon::ChargeWeapon>();
            attackFunction = [this] { chargeAttack(); };
            break;
        case Kind::Throw:
            made = std::make_shared<weapon::ThrowWeapon>();
            attackFunction = [this] { throwAttack(); };
            break;
        case Kind::Magic:
            made = std::make_shared<weapon::MagicWeapon>();
            attackFunction = [this] { castSkill(); };
            break;
        case Kind::None:
            return;
    }

    // Only normal attacks have their hit count adjusted; skill codes keep the number from
    // getHurtCount. This needs mainTarget, which is set above.
    if (code < E::SKILL_START) n = checkHurtCount(n);
    // A target without an entry in damages gets hits of 0, so targetDamages has one list for each
    // target.
    for (size_t i = 0; i < targets.size(); ++i)
        targetDamages.push_back(splitDamage(i < damages.size() ? damages[i] : 0, n));

    made->targets = targets;
    made->targetDamages = targetDamages;
    made->targetSlots = targetSlots;
    if (targetDead) made->targetDead = *targetDead;
    made->effectContainer = effectContainer;
    made->setMirrorX(static_cast<int>(HALF_WIDTH));
    made->setIsMirror(_isMirror);
    made->setType(code);
    weapon = made;
    addChild(weapon);
}

// With n = 2, two living sides give 4 hits. An archer whose own life is 0 still gives 4 against a
// living non-archer, but 2 against a living archer.
int32_t BattleCard::checkHurtCount(int32_t n) const {
    const HeroPtr other = mainTarget ? mainTarget->hero() : nullptr;
    const bool bothLive = lifeOf(hero_) > 0 && lifeOf(other) > 0;
    const bool archerAtLiving = unitTypeOf(hero_) == enums::UnitTypeEnum::ARCHER &&
                                unitTypeOf(other) != enums::UnitTypeEnum::ARCHER && lifeOf(other) > 0;
    return bothLive || archerAtLiving ? 2 * n : n;
}

// Integer division drops the fraction and the first hit takes the rest, so the hits add up to the
// damage: 10 over 4 gives 4, 2, 2, 2, and 3 over 4 gives 3, 0, 0, 0. An n of 0 or less gives no
// hits.
std::vector<int32_t> BattleCard::splitDamage(int32_t damage, int32_t n) {
    if (n <= 0) return {};
    const int32_t q = damage / n;
    const int32_t r = damage - q * n;
    std::vector<int32_t> hits(static_cast<size_t>(n), q);
    hits.front() = q + r;
    return hits;
}

}  // namespace view::cardBattle
