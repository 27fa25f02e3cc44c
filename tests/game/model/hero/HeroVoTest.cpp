// The hero model: levelled values, equipment and set bonuses, leadership override, soldiers,
// buffs and copies, against the small configuration of HeroFixture.
#include <gtest/gtest.h>

#include <functional>

#include "enum/BuffEffectEnum.h"
#include "enum/DamageTypeEnum.h"
#include "model/hero/HeroVo.h"
#include "protocol/hero/HeroDetailMessage.h"
#include "support/HeroFixture.h"

using model::hero::HeroVo;
using protocol::hero::HeroDetailMessage;

namespace {

class HeroVoTest : public testsupport::HeroDataTest {};

// Builds a physical attack buff that is worth amount times overlap: 10 with an overlap of 2 adds
// 20 to the attack.
std::shared_ptr<model::cardBattle::BuffVo> attackBuff(int32_t id, int32_t amount, int32_t overlap, int32_t maxStack) {
    auto b = std::make_shared<model::cardBattle::BuffVo>();
    b->id = id;
    b->attrType1 = enums::BuffEffectEnum::ADD_PHYSICAL_ATTACK;
    b->attrValue1 = amount;
    b->overlap = overlap;
    b->maxStack = maxStack;
    return b;
}

TEST_F(HeroVoTest, RebuildLevelsTheRowAndFillsFromTheRecord) {
    auto m = record(7, 0, true, 1);
    m.unitID = 11;
    m.unitCount = 40;
    m.heroLife = 90;
    m.power = 4;
    m.exp = 33;
    HeroVo hero;
    hero.changeFromHeroDetailMessage(&m);
    // Level 0: exactly the row's bases.
    EXPECT_EQ(hero.id, 7);
    EXPECT_EQ(hero.nickname, "Hero7");
    EXPECT_EQ(hero.heroLife(), 100);
    EXPECT_EQ(hero.physicalAttack(), 50);
    EXPECT_EQ(hero.magicDefense(), 20);
    EXPECT_EQ(hero.infantryLeadership(), 100);
    EXPECT_EQ(hero.maxExperience, 0);
    EXPECT_EQ(hero.maxPower, 0) << "the row's maxPower is not copied";
    EXPECT_EQ(hero.cardID, 0);
    ASSERT_TRUE(hero.skillVo1());
    // Unit 11: infantry, life 10, attack 3, defence 2.
    EXPECT_EQ(hero.leadership(), 100);
    // Current life counts the soldiers present and the hero's life from the record: 400 + 90 =
    // 490. The maximum below uses leadership and the hero's full life instead: 1000 + 100 = 1100.
    EXPECT_EQ(hero.life(), 10 * 40 + 90);
    EXPECT_EQ(hero.maxLife(), 10 * 100 + 100);
    // The hero's attack plus that of 40 soldiers: 50 + 120 = 170. Defence on the next line takes
    // the unit's value once, whatever the count: 2 + 30 = 32.
    EXPECT_EQ(hero.cardAttack(), 50 + 3 * 40);
    EXPECT_EQ(hero.cardRealDefense(), 2 + 30);
    // An unequipped slot holds a real object with index -1 and id 0, never null, so slots can be
    // read without a null check.
    for (auto& equip : hero.equipList) {
        ASSERT_TRUE(equip);
        EXPECT_EQ(equip->index, -1);
        EXPECT_EQ(equip->id, 0);
    }

    m.level = 2;
    auto before = hero.equipList[0];
    hero.changeFromHeroDetailMessage(&m);
    // Attack grows by 5 a level and hero life by 10: 50 + 2 * 5 = 60 and 100 + 2 * 10 = 120. The
    // gain is counted from the row and not from the previous state, so rebuilding twice does not
    // add it twice.
    EXPECT_EQ(hero.physicalAttack(), 60);
    EXPECT_EQ(hero.heroLife(), 120);
    EXPECT_EQ(hero.maxExperience, 200);
    EXPECT_EQ(hero.equipList[0], before) << "a slot keeps its equipment object";

    // No row, or no record: the cleared hero.
    m.id = 99;
    hero.changeFromHeroDetailMessage(&m);
    EXPECT_EQ(hero.id, 0);
    // The cleared state of armyIndex is -1, whereas id and the attack go to 0.
    EXPECT_EQ(hero.armyIndex, -1);
    EXPECT_EQ(hero.physicalAttack(), 0);
    // Fills the hero again, so the null record below has something to clear.
    m.id = 7;
    hero.changeFromHeroDetailMessage(&m);
    hero.changeFromHeroDetailMessage(nullptr);
    EXPECT_EQ(hero.id, 0);
}

TEST_F(HeroVoTest, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void(HeroVo&)> check;
    };
    // The cases share this arithmetic: at hero level 3 the physical attack is 50 + 5 * 3 = 65, and
    // each piece worn adds 5. Whatever goes beyond that sum is the set bonus.
    const std::vector<Case> cases = {
        {"four pieces of a multiplying set", [&](HeroVo& h) {
             auto m = equipped(3, {1, 2, 3, 4});
             h.changeFromHeroDetailMessage(&m);
             // The bonus doubles the whole sum, level gain and pieces included: 2 * 85 = 170.
             EXPECT_EQ(h.physicalAttack(), 2 * (50 + 5 * 3 + 4 * 5));
             EXPECT_EQ(h.magicAttack(), 40 + 4 * 3) << "the second triple has type 0";
         }},
        {"four pieces of an adding set", [&](HeroVo& h) {
             auto m = equipped(3, {5, 6, 7, 8});
             h.changeFromHeroDetailMessage(&m);
             // The same four-piece sum of 85, but this set adds a flat 2, which gives 87.
             EXPECT_EQ(h.physicalAttack(), 50 + 5 * 3 + 4 * 5 + 2);
         }},
        {"three pieces and an empty last slot", [&](HeroVo& h) {
             auto m = equipped(3, {1, 2, 3, 0});
             h.changeFromHeroDetailMessage(&m);
             // Three of four pieces earn no bonus: 65 + 15 = 80. The next case leaves slot 0 empty
             // instead, so the outcome does not hinge on which end of the set is missing.
             EXPECT_EQ(h.physicalAttack(), 50 + 15 + 3 * 5);
         }},
        {"three pieces and an empty slot 0", [&](HeroVo& h) {
             auto m = equipped(3, {0, 2, 3, 4});
             h.changeFromHeroDetailMessage(&m);
             EXPECT_EQ(h.physicalAttack(), 50 + 15 + 3 * 5);
         }},
        {"pieces of two sets", [&](HeroVo& h) {
             auto m = equipped(3, {1, 2, 3, 8});
             h.changeFromHeroDetailMessage(&m);
             // Four slots are filled, but piece 8 belongs to another set: the pieces count one by
             // one for 85, without a bonus.
             EXPECT_EQ(h.physicalAttack(), 50 + 15 + 4 * 5);
         }},
        {"a set of types 9 and 10", [&](HeroVo& h) {
             auto m = equipped(3, {9, 10, 11, 12});
             h.changeFromHeroDetailMessage(&m);
             // These bonus types leave the three values checked here alone: 85 is the plain sum,
             // 52 is 40 + 4 * 3, and 130 is 100 + 10 * 3.
             EXPECT_EQ(h.physicalAttack(), 50 + 15 + 4 * 5);
             EXPECT_EQ(h.magicAttack(), 52);
             EXPECT_EQ(h.heroLife(), 130);
         }},
        {"leadership override on a monster", [&](HeroVo& h) {
             auto m = record(7, 3);
             h.changeFromHeroDetailMessage(&m, true, 500);
             EXPECT_TRUE(h.isBoss);
             // The override takes the place of the row's base for all three kinds, and the level 3
             // hero still gets 6 on top. An override of 0 means none, so archer leadership is back
             // at 96 below.
             EXPECT_EQ(h.infantryLeadership(), 506);
             EXPECT_EQ(h.archerLeadership(), 506);
             EXPECT_EQ(h.cavalryLeadership(), 506);
             h.changeFromHeroDetailMessage(&m, true, 0);
             EXPECT_EQ(h.archerLeadership(), 96);
         }},
        {"a negative count", [&](HeroVo& h) {
             auto m = record(7);
             m.unitID = 11;
             m.unitCount = 10;
             m.heroLife = 70;
             h.changeFromHeroDetailMessage(&m);
             // Remembered because the maximum depends on leadership and must not move with the
             // soldier count.
             int32_t maxLife = h.maxLife();
             h.setUnitCount(-5);
             EXPECT_EQ(h.unitCount(), 0);
             // With no soldiers left, only the hero's own 70 from the record remains; a negative
             // count must not subtract from it.
             EXPECT_EQ(h.life(), 70);
             EXPECT_EQ(h.maxLife(), maxLife);
             // The setter accepts fractions and cuts them: 2.7 becomes 2, and -0.5 becomes 0.
             h.setUnitCount(2.7);
             EXPECT_EQ(h.unitCount(), 2);
             h.setUnitCount(-0.5);
             EXPECT_EQ(h.unitCount(), 0);
         }},
        {"a unit id without a row", [&](HeroVo& h) {
             auto m = record(7);
             m.unitID = 99;
             m.unitCount = 10;
             m.heroLife = 70;
             h.changeFromHeroDetailMessage(&m);
             EXPECT_FALSE(h.unit());
             EXPECT_EQ(h.life(), 70);
             EXPECT_EQ(h.leadership(), 0);
             // Without a unit the card attack is 0 and not the hero's own 50, while the defence
             // below still shows the hero's 30.
             EXPECT_EQ(h.cardAttack(), 0);
             EXPECT_EQ(h.cardRealDefense(), 30);
         }},
        {"addBuff of a buff at its maximum", [&](HeroVo& h) {
             auto m = record(7);
             h.changeFromHeroDetailMessage(&m);
             // Arrives with an overlap of 2 out of 2, so it is full from the start and worth 20.
             auto first = attackBuff(9, 10, 2, 2);
             h.addBuff(first);
             EXPECT_EQ(h.physicalAttack(), 50 + 20);
             // Same id and already full: the call changes neither overlap nor attack and puts no
             // second entry in the list.
             h.addBuff(attackBuff(9, 10, 1, 2));
             EXPECT_EQ(h.physicalAttack(), 70);
             EXPECT_EQ(first->overlap, 2);
             EXPECT_EQ(h.buffList->size(), 1u);
         }},
        {"addBuff below the maximum stacks", [&](HeroVo& h) {
             auto m = record(7);
             h.changeFromHeroDetailMessage(&m);
             auto first = attackBuff(9, 10, 1, 3);
             h.addBuff(first);
             // Below the maximum the new buff is merged into the held one: the overlap of first
             // goes from 1 to 2 and the attack from 60 to 70.
             h.addBuff(attackBuff(9, 10, 1, 3));
             EXPECT_EQ(first->overlap, 2);
             EXPECT_EQ(h.physicalAttack(), 70);
             // A new object with equal contents. Removal goes by identity, so this call must
             // change nothing.
             h.removeBuff(attackBuff(9, 10, 1, 3));
             EXPECT_EQ(h.physicalAttack(), 70) << "only that very object is taken off";
             // Takes off both stacks at once, 20 points, because the overlap lives in the single
             // held object.
             h.removeBuff(first);
             EXPECT_EQ(h.physicalAttack(), 50);
             EXPECT_TRUE(h.buffList->empty());
         }},
        {"updateBuff with an empty list", [&](HeroVo& h) {
             auto m = record(7);
             h.changeFromHeroDetailMessage(&m);
             h.addBuff(attackBuff(9, 10, 1, 3));
             std::vector<protocol::cardBattle::BuffMessage> none;
             // An empty list removes the held buffs together with their effect on the attack, yet
             // buffList itself stays present.
             h.updateBuff(&none);
             EXPECT_EQ(h.physicalAttack(), 50);
             ASSERT_TRUE(h.buffList);
             EXPECT_TRUE(h.buffList->empty());
         }},
        {"a rebuild puts the record's buffs on fresh values", [&](HeroVo& h) {
             auto m = record(7, 0, true, 5);
             h.changeFromHeroDetailMessage(&m);
             h.addBuff(attackBuff(9, 10, 1, 3));
             EXPECT_EQ(h.physicalAttack(), 60);
             m.buffList.emplace(1);
             (*m.buffList)[0].buffID = 10;
             (*m.buffList)[0].overlap = 1;
             // Starts again from the row's values, so the 10 points of buff 9 vanish with the
             // buff, and only the record's buff 10 is listed afterwards.
             h.changeFromHeroDetailMessage(&m);
             EXPECT_EQ(h.physicalAttack(), 50);
             ASSERT_EQ(h.buffList->size(), 1u);
             EXPECT_EQ((*h.buffList)[0]->id, 10);
             EXPECT_EQ((*h.buffList)[0]->attrType1, 0) << "a card buff carries no attribute of its row";
         }},
        {"a record without equipment list", [&](HeroVo& h) {
             auto m = equipped(0, {1, 2, 3, 4});
             h.changeFromHeroDetailMessage(&m);
             auto weapon = h.equipList[0];
             // Makes the list absent. The rebuild then leaves the slot objects as they were, id 1
             // included, but the attack returns to the bare 50: the pieces are still there and no
             // longer counted.
             m.equipList.reset();
             h.changeFromHeroDetailMessage(&m);
             EXPECT_EQ(h.physicalAttack(), 50);
             EXPECT_EQ(h.equipList[0], weapon);
             EXPECT_EQ(weapon->id, 1);
         }},
        {"a clone is independent", [&](HeroVo& h) {
             auto m = record(7);
             m.unitID = 11;
             m.unitCount = 10;
             h.changeFromHeroDetailMessage(&m);
             h.addBuff(attackBuff(9, 10, 1, 3));
             // The clone gets its own numbers and its own buff list, but the equipment and buff
             // objects inside are shared. Changing one of those through the copy would therefore
             // show in the original.
             auto copy = h.clone();
             copy->setUnitID(21);
             copy->setUnitCount(100);
             EXPECT_EQ(h.unitID(), 11);
             // The record sets no hero life, so life is the ten soldiers alone: 100. The copy,
             // with a hundred soldiers of unit 21, has 1000.
             EXPECT_EQ(h.life(), 10 * 10);
             EXPECT_EQ(h.cardAttack(), 60 + 3 * 10);
             EXPECT_EQ(copy->life(), 10 * 100);
             EXPECT_EQ(copy->maxLife(), 10 * 80 + 100) << "cavalry leadership";
             EXPECT_EQ(copy->cardAttack(), 60 + 3 * 100);
             EXPECT_EQ(copy->equipList[0], h.equipList[0]);
             ASSERT_TRUE(copy->buffList);
             EXPECT_EQ((*copy->buffList)[0], (*h.buffList)[0]);
             // Empties only the copy's list; the shared buff object stays in the original's.
             copy->clearBuff();
             EXPECT_EQ(h.buffList->size(), 1u);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh hero for each case, so no buffs or equipment carry over. A failed ASSERT inside
        // a check leaves only that lambda, and the remaining cases still run.
        HeroVo hero;
        c.check(hero);
    }
}

TEST_F(HeroVoTest, SkillDamageShownBesideTheHero) {
    using enums::DamageTypeEnum;
    auto m = record(7, 1);
    HeroVo hero;
    hero.changeFromHeroDetailMessage(&m);
    // At level 1 the physical attack is 55 and the magic attack 44. The shown kind picks the
    // value, even against the skill's own kind: a magic skill shown as physical gives 55. The
    // combined kind gives the sum, 99, only if the skill is combined too; a purely physical skill
    // gives 0 there.
    const struct {
        int32_t skill, shown, expected;
    } rows[] = {
        {DamageTypeEnum::MAGIC, DamageTypeEnum::PHYSICAL, 55},
        {DamageTypeEnum::PHYSICAL, DamageTypeEnum::MAGIC, 44},
        {DamageTypeEnum::PHYSICAL_MAGIC, DamageTypeEnum::PHYSICAL_MAGIC, 99},
        {DamageTypeEnum::PHYSICAL, DamageTypeEnum::PHYSICAL_MAGIC, 0},
        {DamageTypeEnum::PHYSICAL, DamageTypeEnum::NO_DAMAGE, 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(DamageTypeEnum::getHeroSkillDamage(hero, r.skill, r.shown), r.expected) << r.skill << "/" << r.shown;
}

}  // namespace
