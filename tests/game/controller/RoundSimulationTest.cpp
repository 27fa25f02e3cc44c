// The local round simulation: the worked strike and skill, the casting order, targets, power,
// buffs and the end of the battle, with a scripted random source.
#include <gtest/gtest.h>

#include <deque>

#include "controller/CardBattleController.h"
#include "enum/BattleTypeEnum.h"
#include "model/cardBattle/BattleVo.h"
#include "support/BattleFixture.h"

using model::cardBattle::BattleVo;
using model::hero::HeroVo;
namespace pcb = protocol::cardBattle;

namespace {

constexpr int INF = 1, CAV = 2, ARC = 3;

struct Card {
    int type = INF;
    int unitLife = 10;
    int unitAttack = 0;
    int unitDefense = 0;
    int count = 10;
    int heroLife = 0;
    int pa = 0, pd = 0, ma = 0, md = 0;
    int pdGrowth = 0;  // raises the hero's defence without touching its card defence
    int level = 0;
    int power = 0;
    int skill = 0;
};

class RoundSimulationTest : public testsupport::BattleDataTest {
protected:
    void SetUp() override {
        BattleDataTest::SetUp();
        sim = controller::CardBattleController::getInstance();
        sim->setRandomSource([this] {
            ++draws;
            if (script.empty()) return 0.0;
            double v = script.front();
            script.pop_front();
            return v;
        });
    }

    std::shared_ptr<HeroVo> card(const Card& c) {
        int32_t id = nextID++;
        auto unit = std::make_shared<model::config::unit::UnitTypeVo>();
        unit->id = id;
        unit->type = c.type;
        unit->life = c.unitLife;
        unit->attack = c.unitAttack;
        unit->defense = c.unitDefense;
        config->unitData.put(std::to_string(id), unit);
        auto row = std::make_shared<model::config::hero::HeroTypeVo>();
        row->id = id;
        row->basePhysicalAttack = c.pa;
        row->basePhysicalDefense = c.pd;
        row->physicalDefenseGrowth = c.pdGrowth;
        row->baseMagicAttack = c.ma;
        row->baseMagicDefense = c.md;
        row->skill1 = c.skill;
        config->monsterData.put(std::to_string(id), row);
        protocol::hero::HeroDetailMessage r;
        r.id = id;
        r.unitID = id;
        r.unitCount = c.count;
        r.heroLife = c.heroLife;
        r.level = c.level;
        r.power = c.power;
        auto hero = std::make_shared<HeroVo>();
        hero->changeFromHeroDetailMessage(&r, true);
        return hero;
    }
    void skill(int32_t id, int32_t my, int32_t enemy, int32_t damageType, int32_t cost = 0, int32_t buff = 0) {
        auto s = std::make_shared<model::config::hero::SkillVo>();
        s->id = id;
        s->myTargetType = my;
        s->enemyTargetType = enemy;
        s->damageType = damageType;
        s->costPower = cost;
        s->buffID = buff;
        config->skillData.put(std::to_string(id), s);
    }
    std::shared_ptr<BattleVo> battle(std::vector<Card> mine, std::vector<Card> theirs, bool attacker = true) {
        auto b = std::make_shared<BattleVo>();
        b->type = enums::BattleTypeEnum::SIMULATE;
        b->isAttacker = attacker;
        BattleVo::Cards m, t;
        for (const auto& c : mine) m.push_back(card(c));
        for (const auto& c : theirs) t.push_back(card(c));
        b->setMyCards(m);
        b->setEnemyCards(t);
        return b;
    }
    // Plays card 0 against card 0 on line 0.
    pcb::RoundMessage first(const std::shared_ptr<BattleVo>& b) {
        return *sim->calcNextRound(b, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1});
    }

    controller::CardBattleController* sim = nullptr;
    std::deque<double> script;
    int draws = 0;
    int32_t nextID = 500;
};

TEST_F(RoundSimulationTest, WorkedStrikeInfantryOnArchers) {
    // Infantry with card attack 100 on archers of card defence 10 and soldier life 30: the archers
    // (attack 0) strike first, for 0; then ceil(ceil(100 x 40/50 x 1.3) / 30) = 4 soldiers.
    auto b = battle({{.type = INF, .count = 10, .pa = 100}}, {{.type = ARC, .unitLife = 30, .unitDefense = 10}});
    auto round = first(b);
    EXPECT_EQ(round.index, 0);
    ASSERT_EQ(round.fightResults.size(), 1u);
    EXPECT_EQ(round.fightResults[0].attackerDamage, 4);
    EXPECT_EQ(round.fightResults[0].defenserDamage, 0);
    EXPECT_EQ(b->enemyCards()[0]->unitCount(), 6);
    // Both fought without casting: one power each.
    EXPECT_EQ(b->myCards()[0]->power, 1);
    EXPECT_EQ(b->enemyCards()[0]->power, 1);
    EXPECT_EQ(b->roundList.size(), 1u);
    EXPECT_EQ(draws, 0);
}

TEST_F(RoundSimulationTest, WorkedSkillUsesTheCastersDefences) {
    // Rule 6 on the enemy side hits enemy card 1, which is on no line, with the caster's
    // D = trunc(50 x 40/50) + trunc(30 x 40/60) = 60: trunc((300 - 60) / 30) = 8 left, damage 2.
    skill(21, 0, 6, 3, 2);
    auto b = battle({{.pa = 50, .pd = 10, .ma = 30, .md = 20, .power = 3, .skill = 21}},
                    {{.count = 1}, {.type = CAV, .unitLife = 30, .count = 10, .md = 90, .pdGrowth = 90, .level = 1}});
    auto round = first(b);
    ASSERT_EQ(round.skillResults.size(), 1u);
    const auto& cast = round.skillResults[0];
    EXPECT_EQ(cast.skillID, 21);
    EXPECT_EQ(cast.caster, 0);
    EXPECT_TRUE(cast.isAttackerCaster);
    ASSERT_EQ(cast.targets.size(), 2u);
    EXPECT_EQ(cast.targets[1].target, 1);
    EXPECT_FALSE(cast.targets[1].isAttacker);
    EXPECT_EQ(cast.targets[1].damage, 2);
    EXPECT_FALSE(cast.targets[1].isDead);
    EXPECT_EQ(b->enemyCards()[1]->unitCount(), 8);
    // The partner (10 x 1 life) is dead; its line has no fight; the caster paid 2.
    EXPECT_TRUE(cast.targets[0].isDead);
    EXPECT_TRUE(round.fightResults.empty());
    EXPECT_EQ(b->myCards()[0]->power, 1);
}

TEST_F(RoundSimulationTest, TargetRules) {
    // Own-side rules hurt the caster's side; rule 1 is the caster itself. Random rules on a side
    // of one card give nothing, yet cost power and stand in the round with no targets.
    skill(31, 1, 0, 1);
    skill(32, 0, 3, 0, 1);
    skill(33, 0, 7, 0);
    skill(34, 3, 0, 0);
    skill(35, 7, 0, 0);
    struct Case {
        const char* what;
        int skillID;
        int myCards;
        int enemyCards;
        std::vector<double> random;
        std::vector<int32_t> targets;
        bool onAttacker;
    };
    const std::vector<Case> cases = {
        {"own rule 1", 31, 1, 1, {}, {0}, true},
        {"enemy rule 3 on one card", 32, 1, 1, {}, {}, false},
        {"enemy rule 3 on four", 32, 1, 4, {0.9, 0.0}, {0, 3, 1}, false},
        {"enemy rule 7", 33, 1, 3, {}, {1, 2}, false},
        {"own rule 3 on three", 34, 3, 1, {0.5, 0.5}, {0, 2, 1}, true},
        {"own rule 7 is none", 35, 2, 1, {}, {}, true},
    };
    for (const auto& c : cases) {
        script.assign(c.random.begin(), c.random.end());
        draws = 0;
        std::vector<Card> mine(static_cast<size_t>(c.myCards), Card{.count = 100, .pa = 10, .power = 1});
        mine[0].skill = c.skillID;
        auto b = battle(mine, std::vector<Card>(static_cast<size_t>(c.enemyCards), Card{.count = 100}));
        auto round = first(b);
        ASSERT_EQ(round.skillResults.size(), 1u) << c.what;
        std::vector<int32_t> targets;
        for (const auto& t : round.skillResults[0].targets) {
            targets.push_back(t.target);
            EXPECT_EQ(t.isAttacker, c.onAttacker) << c.what;
        }
        EXPECT_EQ(targets, c.targets) << c.what;
        EXPECT_EQ(draws, static_cast<int>(c.random.size())) << c.what;
    }
    // Rule 1 with physical damage: the caster hurts itself (D = trunc(10 x 40/40) = 10, one soldier).
    script.clear();
    auto b = battle({{.count = 100, .pa = 10, .skill = 31}}, {{.count = 100}});
    first(b);
    EXPECT_LT(b->myCards()[0]->unitCount(), 100);
}

TEST_F(RoundSimulationTest, CastingOrder) {
    // Both skills kill the other card outright: whoever casts first is the only one to cast.
    skill(41, 0, 1, 1);      // no buff
    skill(42, 0, 1, 1, 0, 9);  // lays buff 9
    struct Case {
        const char* what;
        int mySkill, enemySkill;
        int myLevel, enemyLevel;
        std::vector<double> random;
        std::vector<bool> casters;  // isAttackerCaster of the results, in order
    };
    const std::vector<Case> cases = {
        {"equal levels, draw below 0.5: own first", 41, 41, 0, 0, {0.49}, {true}},
        {"equal levels, draw 0.5: enemy first", 41, 41, 0, 0, {0.5}, {false}},
        {"higher level first", 41, 41, 0, 1, {}, {false}},
        {"the buff skill first, whatever the levels", 42, 41, 0, 1, {}, {true}},
        {"both with buffs: the level decides", 42, 42, 1, 0, {}, {true}},
    };
    for (const auto& c : cases) {
        script.assign(c.random.begin(), c.random.end());
        draws = 0;
        auto b = battle({{.count = 1, .pa = 100, .level = c.myLevel, .skill = c.mySkill}},
                        {{.count = 1, .pa = 100, .level = c.enemyLevel, .skill = c.enemySkill}});
        auto round = first(b);
        std::vector<bool> casters;
        for (const auto& s : round.skillResults) casters.push_back(s.isAttackerCaster);
        EXPECT_EQ(casters, c.casters) << c.what;
        EXPECT_EQ(draws, static_cast<int>(c.random.size())) << c.what;
        EXPECT_TRUE(round.fightResults.empty()) << c.what;
    }
    // Both survive: the own result is listed first even when the enemy cast first.
    skill(43, 0, 1, 0);
    script = {0.9};
    auto b = battle({{.skill = 43}}, {{.skill = 43}});
    auto round = first(b);
    ASSERT_EQ(round.skillResults.size(), 2u);
    EXPECT_TRUE(round.skillResults[0].isAttackerCaster);
    EXPECT_FALSE(round.skillResults[1].isAttackerCaster);
    // The casters fought without power; on the defender side the roles swap.
    EXPECT_EQ(b->myCards()[0]->power, 0);
    auto defending = battle({{.skill = 43}}, {{.count = 5}}, false);
    auto d = first(defending);
    EXPECT_FALSE(d.skillResults[0].isAttackerCaster);
    EXPECT_EQ(d.defenserPlayedList, (std::vector<int32_t>{0, -1, -1, -1, -1}));
    EXPECT_EQ(defending->myCards()[0]->power, 0);
    EXPECT_EQ(defending->enemyCards()[0]->power, 1);
}

TEST_F(RoundSimulationTest, FightOrderAndAdvantage) {
    struct Case {
        const char* what;
        Card mine, theirs;
        int32_t myStrike, enemyStrike;
    };
    const std::vector<Case> cases = {
        // Archers (20 x 10 = 200 attack) first: 200 / 10 = 20 soldiers, all of the infantry, which
        // strike back 0.
        {"archers first", {.type = ARC, .unitAttack = 10, .count = 20}, {.type = INF, .unitAttack = 10, .count = 20},
         20, 0},
        // At the same time: both strike with the soldiers they had.
        {"archers on archers", {.type = ARC, .unitAttack = 10, .count = 20}, {.type = ARC, .unitAttack = 10, .count = 20},
         20, 20},
        // Infantry on cavalry: plain 100 / 10 = 10; cavalry on infantry 1.3 x 100 = 130: 13.
        {"infantry on cavalry", {.type = INF, .unitAttack = 10, .count = 10}, {.type = CAV, .unitAttack = 10, .count = 10},
         10, 13},
    };
    for (const auto& c : cases) {
        auto b = battle({c.mine, Card{}}, {c.theirs, Card{}});
        auto round = first(b);
        ASSERT_EQ(round.fightResults.size(), 1u) << c.what;
        EXPECT_EQ(round.fightResults[0].attackerDamage, c.myStrike) << c.what;
        EXPECT_EQ(round.fightResults[0].defenserDamage, c.enemyStrike) << c.what;
    }
}

TEST_F(RoundSimulationTest, HeroLifeKeepsACardFighting) {
    // D = 10 on 5 soldiers of life 10 with 100 hero life: trunc((150 - 10) / 10) = 14 would raise
    // the count; it stays 5. A hit of 60 leaves trunc(90 / 10) = 9, capped at 5, reported 6.
    skill(51, 0, 6, 1);
    auto b = battle({{.unitAttack = 1, .count = 100, .pa = 10, .skill = 51}, {.count = 100, .pa = 60, .skill = 51}},
                    {{.count = 5, .heroLife = 100, .pa = 1}, {.count = 100}});
    auto round = *sim->calcNextRound(b, {0, 1, -1, -1, -1}, {0, 1, -1, -1, -1});
    ASSERT_EQ(round.skillResults.size(), 2u);
    EXPECT_EQ(round.skillResults[0].targets[0].damage, 1);
    EXPECT_EQ(round.skillResults[1].targets[0].damage, 6);
    EXPECT_FALSE(round.skillResults[1].targets[0].isDead);
    // Line 0's fight (110 attack: 11 soldiers) takes the rest; the hero's own life stays.
    EXPECT_EQ(b->enemyCards()[0]->unitCount(), 0);
    EXPECT_EQ(b->enemyCards()[0]->life(), 100);
    // The next round it still fights with its hero's attack of 1: one soldier.
    auto next = *sim->calcNextRound(b, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1});
    ASSERT_EQ(next.fightResults.size(), 1u);
    EXPECT_EQ(next.fightResults[0].defenserDamage, 1);
    EXPECT_TRUE(next.skillResults[0].targets[0].isDead);
}

TEST_F(RoundSimulationTest, BuffsStackShareAndExpire) {
    // Buff 9: 3 rounds, up to 2 stacks. Card 0 lays it on every enemy card, card 1 on its partner.
    skill(61, 0, 6, 0, 0, 9);
    skill(62, 0, 1, 0, 0, 9);
    auto b = battle({{.count = 100, .skill = 61}, {.count = 100, .skill = 62}}, {{.count = 100}, {.count = 100}});
    first(b);
    auto& buffs0 = *b->enemyCards()[0]->buffList;
    ASSERT_EQ(buffs0.size(), 1u);
    EXPECT_EQ(buffs0[0], (*b->enemyCards()[1]->buffList)[0]);  // one record on every target
    EXPECT_EQ(buffs0[0]->startRound, 0);
    // Laid again on card 0 alone: one stack more, which card 1 shares; the start round stays.
    sim->calcNextRound(b, {1, -1, -1, -1, -1}, {0, -1, -1, -1, -1});
    EXPECT_EQ(buffs0.size(), 1u);
    EXPECT_EQ(buffs0[0]->overlap, 1);
    EXPECT_EQ((*b->enemyCards()[1]->buffList)[0]->overlap, 1);
    EXPECT_EQ(buffs0[0]->startRound, 0);
    // Gone before round 3, counting from the first laying; laid anew in round 3.
    auto third = first(b);
    EXPECT_EQ(third.index, 2);
    EXPECT_TRUE(b->enemyCards()[0]->buffList->empty());
    EXPECT_TRUE(b->enemyCards()[1]->buffList->empty());
    first(b);
    EXPECT_EQ((*b->enemyCards()[0]->buffList)[0]->startRound, 3);
}

TEST_F(RoundSimulationTest, TheWipingRoundEndsTheBattle) {
    skill(71, 0, 1, 0, 0, 9);
    auto b = battle({{.count = 100, .pa = 10, .skill = 71}}, {{.count = 1}});
    b->roundList.resize(3, std::make_shared<pcb::RoundMessage>());
    auto round = sim->calcNextRound(b, {0, -1, -1, -1, -1}, {0, -1, -1, -1, -1});
    EXPECT_EQ(round->index, 3);
    EXPECT_EQ(b->currentRound, 3);
    EXPECT_EQ(b->roundList.back(), round);
    EXPECT_TRUE(model::cardBattle::CardBattleDataCache::getInstance()->localSimulateEnd);
    EXPECT_FALSE(b->enemyCards()[0]->buffList);
    EXPECT_FALSE(b->myCards()[0]->buffList);
}

TEST_F(RoundSimulationTest, LinesNamingNoCardAreNotManned) {
    auto b = battle({{.count = 10}}, {{.count = 10}});
    auto round = sim->calcNextRound(b, {7, -3, 0, -1}, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(round->attackerPlayedList, (std::vector<int32_t>{-1, -1, 0, -1, -1}));
    EXPECT_EQ(round->defenserPlayedList, (std::vector<int32_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(round->fightResults.size(), 1u);
}

}  // namespace
