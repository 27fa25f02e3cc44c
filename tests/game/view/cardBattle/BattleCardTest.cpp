// The battle card on the battle window and the fake clock: hit counts and values, knock-backs,
// hits on and off the ground, shakes of the card and of the window, deaths, summon and recall,
// and the moments at which each attack kind lands its hits and ends its action.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "enum/AttackEffectTypeEnum.h"
#include "model/global/GameConst.h"
#include "platform/audio/Audio.h"
#include "platform/display/Stage.h"
#include "support/BattleTimeline.h"
#include "support/CardBattleFixture.h"
#include "view/cardBattle/BattleCard.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/cardBattle/HeroSlot.h"

using E = enums::AttackEffectTypeEnum;
using view::cardBattle::BattleCard;
using view::cardBattle::CardBattleWin;
using view::cardBattle::HeroSlot;

namespace {

constexpr int32_t kInfantry = 11;
constexpr int32_t kCavalry = 21;
constexpr int32_t kArcher = 31;

class BattleCardTest : public testsupport::CardBattleTest {
protected:
    using CardPtr = std::shared_ptr<BattleCard>;
    using SlotPtr = std::shared_ptr<HeroSlot>;

    void SetUp() override {
        CardBattleTest::SetUp();
        sounds = rt::audio::Audio::useRecording();
        win = window();
        stage->addChild(win);
        restartTimeline();
    }
    void TearDown() override {
        timeline.reset();
        win.reset();
        CardBattleTest::TearDown();
    }

    void restartTimeline() { timeline = std::make_unique<testsupport::BattleTimeline>(win, sounds, clock().getTimer()); }

    // A hero with `count` soldiers of `unit` (no soldiers: life 0, the hero is dead).
    HeroPtr hero(int32_t count, int32_t unit = kInfantry) {
        auto h = enemy(count);
        h->setUnitID(unit);
        h->setUnitCount(count);
        return h;
    }
    // A card as the window makes it, placed at (x, y), on the ground unless told otherwise.
    CardPtr card(const HeroPtr& h, bool mine, double x, double y = 148, bool onGround = true) {
        auto c = std::make_shared<BattleCard>();
        c->setIsMirror(!mine);
        c->bottomEffectContainer = win->bottomEffectContainer();
        c->effectContainer = win->effectContainer();
        c->setIsMyHero(mine);
        c->setHero(h);
        c->setX(x);
        c->setY(y);
        c->oldX = x;
        c->oldY = y;
        if (onGround) win->cardContainer()->addChild(c);
        return c;
    }
    SlotPtr slot(bool mine, int line, const HeroPtr& h) {
        auto s = (mine ? win->myHeroSlots() : win->enemyHeroSlots())[static_cast<size_t>(line)];
        s->setHero(h);
        return s;
    }
    // Frames of 1 ms, each looked at by the timeline.
    void run(int32_t ms) {
        for (int32_t i = 0; i < ms; ++i) {
            frameAfter(1);
            timeline->poll(clock().getTimer());
        }
    }
    // Runs until `done` holds (at most `limit` ms); returns the time taken.
    template <class F>
    int32_t runUntil(F done, int32_t limit = 10000) {
        int32_t t = 0;
        while (!done() && t < limit) {
            run(1);
            ++t;
        }
        return t;
    }
    // Marks the end of the card's action in the timeline.
    void markEnd(const CardPtr& c, const std::string& name) {
        c->onAttackComplete = rt::Callback::anonymous([this, name] { timeline->mark(clock().getTimer(), "end", name); });
    }

    std::shared_ptr<rt::audio::RecordingBackend> sounds;
    std::shared_ptr<CardBattleWin> win;
    std::unique_ptr<testsupport::BattleTimeline> timeline;
};

TEST(BattleCardHitValues, SplitDamageGivesTheFirstHitTheRemainder) {
    const struct {
        int32_t damage, hits;
        std::vector<int32_t> values;
    } cases[] = {{10, 4, {4, 2, 2, 2}}, {7, 2, {4, 3}}, {1, 2, {1, 0}}, {0, 2, {0, 0}},
                 {5, 1, {5}},           {9, 3, {3, 3, 3}}, {5, 0, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(BattleCard::splitDamage(c.damage, c.hits), c.values) << c.damage << " over " << c.hits;
}

TEST_F(BattleCardTest, HitCountsDoubleForTwoLivingSidesAndForArchersAtLivingNonArchers) {
    const struct {
        const char* name;
        int32_t code;
        int32_t myUnit, myCount, theirUnit, theirCount;
        bool walk;
        std::vector<int32_t> values;
    } cases[] = {
        {"infantry, both live", E::MELEE_ATTACK_SWORD, kInfantry, 5, kInfantry, 5, true, {5, 5}},
        {"infantry against a target dying from its first strike", E::MELEE_ATTACK_SWORD, kInfantry, 5, kInfantry, 0,
         true, {10}},
        {"archer dying this round against a living infantry", E::ARCHER_ATTACK_BOW, kArcher, 0, kInfantry, 5, false,
         {5, 5}},
        {"archer dying this round against a living archer", E::ARCHER_ATTACK_BOW, kArcher, 0, kArcher, 5, false, {10}},
        {"dying cavalry against a living archer", E::CHARGE_ATTACK_SPEAR1, kCavalry, 0, kArcher, 5, false, {10}},
        {"dual-wield axe, both live: three strokes a pass", E::MELEE_DUAL_WIELD_AXE, kInfantry, 5, kInfantry, 5, true,
         {5, 1, 1, 1, 1, 1}},
        {"a skill is never doubled", E::MAGIC_SKILL, kInfantry, 5, kInfantry, 5, false, {10}},
    };
    for (const auto& c : cases) {
        auto mine = card(hero(c.myCount, c.myUnit), true, 320);
        auto theirs = card(hero(c.theirCount, c.theirUnit), false, 750);
        auto s = slot(false, 1, theirs->hero());
        if (c.walk) mine->moveToAttack(c.code, {theirs}, {10}, std::vector<bool>{false}, {s});
        else mine->attackNow(c.code, {theirs}, {s}, {10}, std::vector<bool>{false}, 2);
        ASSERT_EQ(mine->targetDamages.size(), 1u) << c.name;
        EXPECT_EQ(mine->targetDamages[0], c.values) << c.name;
        win->cardContainer()->removeChildren();
    }
}

TEST_F(BattleCardTest, KnockBacksStayWithinTheBattleScene) {
    const struct {
        bool mine;
        double x, expected;
    } cases[] = {{true, 300, 293}, {false, 790, 800}, {true, 500, 500 - 11.1 - 30 - 20}};
    for (const auto& c : cases) {
        auto k = card(hero(5), c.mine, c.x);
        k->knockedBack();
        EXPECT_NE(k->rotation(), 0);
        run(460);
        EXPECT_NEAR(k->x(), c.expected, 0.5) << c.x;
        EXPECT_DOUBLE_EQ(k->y(), 148);
        EXPECT_DOUBLE_EQ(k->rotation(), 0);
    }
}

TEST_F(BattleCardTest, ADeadTargetStopsAtOnceIsKnockedBackAndLeavesTheGroundAtFrameTwoOfItsDeath) {
    auto dead = card(hero(0), false, 750);
    int completed = 0;
    dead->isPlayingAnimation = true;
    dead->onAttackComplete = rt::Callback::anonymous([&] { ++completed; });
    dead->underHurt(5, 4, true, E::MELEE_ATTACK_SWORD);
    EXPECT_TRUE(dead->isDead);
    EXPECT_FALSE(dead->isPlayingAnimation);
    run(9);
    EXPECT_DOUBLE_EQ(dead->rotation(), 0);
    run(2);
    EXPECT_NE(dead->rotation(), 0);
    runUntil([&] { return !timeline->of("effect", "die.eff").empty(); });
    const auto die = timeline->of("effect", "die.eff");
    ASSERT_EQ(die.size(), 1u);
    EXPECT_NEAR(die[0].t, 10 + 450, 2);
    EXPECT_DOUBLE_EQ(die[0].scale, 2);
    EXPECT_TRUE(dead->parent());
    const int32_t gone = runUntil([&] { return dead->parent() == nullptr; });
    EXPECT_EQ(gone, 2 * 33);
    EXPECT_EQ(completed, 1);
}

TEST_F(BattleCardTest, AHitOffTheGroundShowsAtTheSlotAndAZeroShowsMinusZeroWithoutLoweringTheCount) {
    const struct {
        const char* name;
        bool onGround;
        int32_t value;
        int32_t countAfter;
    } cases[] = {{"on the ground", true, 7, 93}, {"off the ground", false, 7, 93}, {"zero", true, 0, 100}};
    for (const auto& c : cases) {
        restartTimeline();
        auto attacker = card(hero(5), true, 320);
        auto target = card(hero(5), false, 750, 148, c.onGround);
        auto s = slot(false, 1, target->hero());
        s->setLifeCount(100);
        attacker->attackType = E::MELEE_ATTACK_SWORD;
        attacker->targets = {target};
        attacker->targetSlots = {s};
        attacker->mainTarget = target;
        attacker->mainTargetSlot = s;
        attacker->targetDamages = {{c.value}};
        attacker->targetHurt(4, true);
        run(1);
        const auto hits = timeline->of("hit");
        ASSERT_EQ(hits.size(), 1u) << c.name;
        EXPECT_EQ(hits[0].what, "-" + std::to_string(c.value)) << c.name;
        if (c.onGround) {
            EXPECT_DOUBLE_EQ(hits[0].x, 750 + 52) << c.name;
            EXPECT_EQ(timeline->of("flash").size(), 1u) << c.name;
            EXPECT_EQ(timeline->of("sound", "2hSwordHitFlesh").size(), 1u) << c.name;
        } else {
            EXPECT_DOUBLE_EQ(hits[0].x, s->x() + 60) << c.name;
            EXPECT_DOUBLE_EQ(hits[0].y, s->y() - 10) << c.name;
            EXPECT_TRUE(timeline->of("flash").empty()) << c.name;
        }
        EXPECT_EQ(s->lifeCount(), c.countAfter) << c.name;
        // The list is used up: a further hit shows nothing.
        attacker->targetHurt();
        run(1);
        EXPECT_EQ(timeline->of("hit").size(), 1u) << c.name;
        run(600);
        win->cardContainer()->removeChildren();
        win->effectContainer()->removeChildren();
    }
}

TEST_F(BattleCardTest, ASkillHitShakesTheCardAndADeadCardDiesAtOnceWithoutShakesOrAfterThem) {
    const struct {
        int32_t shakes;
        std::vector<double> path;  // x after each 50 ms tick
        int32_t dieAt;
    } cases[] = {{4, {721, 750, 721, 750, 750}, 250}, {0, {}, 0}, {1, {779, 750}, 100}};
    for (const auto& c : cases) {
        restartTimeline();
        auto k = card(hero(0), false, 750);
        k->isDead = true;
        k->underHurt(3, c.shakes, false, E::CHAIN_LIGHTNING_SKILL);
        for (size_t i = 0; i < c.path.size(); ++i) {
            run(50);
            EXPECT_DOUBLE_EQ(k->x(), c.path[i]) << c.shakes << " tick " << i;
        }
        run(1);
        const auto die = timeline->of("effect", "die.eff");
        ASSERT_EQ(die.size(), 1u) << c.shakes;
        EXPECT_NEAR(die[0].t, c.dieAt, 1) << c.shakes;
        run(200);
        win->effectContainer()->removeChildren();
    }
}

TEST_F(BattleCardTest, TheStageShakesFourFramesAndReturnsHome) {
    const struct {
        const char* device;
        double home;
    } cases[] = {{model::global::GameConst::IPHONE5_A1429, 0}, {model::global::GameConst::IPHONE4, -88}};
    for (const auto& c : cases) {
        model::global::GameConst::deviceType = c.device;
        win->setX(c.home);
        auto k = card(hero(5), true, 320);
        k->shakeStage();
        for (int frame = 1; frame <= 4; ++frame) {
            frameAfter(33);
            EXPECT_GE(win->x(), c.home - 20);
            EXPECT_LT(win->x(), c.home + 20);
            EXPECT_GE(win->y(), -20);
            EXPECT_LT(win->y(), 20);
        }
        frameAfter(33);
        EXPECT_DOUBLE_EQ(win->x(), c.home) << c.device;
        EXPECT_DOUBLE_EQ(win->y(), 0) << c.device;
    }
}

TEST_F(BattleCardTest, ASummonedCardComesOnTheGroundWhenTheEffectHasPlayedForwardsAndARecallTakesItOff) {
    auto k = card(hero(5), true, 320, 148, false);
    k->summon(*win->cardContainer());
    run(1);
    EXPECT_FALSE(k->parent());
    const auto summon = timeline->of("effect", "summonCard2.eff");
    ASSERT_EQ(summon.size(), 1u);
    EXPECT_DOUBLE_EQ(summon[0].x, 324);
    runUntil([&] { return k->parent() != nullptr; });
    EXPECT_EQ(k->parent(), win->cardContainer().get());
    EXPECT_TRUE(k->recallCardEffect()->reversed());
    runUntil([&] { return k->recallCardEffect()->parent() == nullptr; });
    k->recall();
    EXPECT_TRUE(k->parent());
    runUntil([&] { return k->parent() == nullptr; });
    EXPECT_FALSE(k->parent());
}

TEST_F(BattleCardTest, ACardDyingOffTheGroundStillEndsItsActionOnce) {
    auto k = card(hero(0), true, 320, 148, false);
    int completed = 0;
    k->isPlayingAnimation = true;
    k->onAttackComplete = rt::Callback::anonymous([&] { ++completed; });
    k->die();
    EXPECT_FALSE(k->isPlayingAnimation);
    EXPECT_EQ(completed, 1);
    run(200);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(timeline->of("effect", "die.eff").empty());
}

TEST_F(BattleCardTest, CodesWithoutARowAndActionsWithoutATargetEndAtOnceShowingNothing) {
    for (int32_t code : {0, 39, 1000, 1028}) {
        auto mine = card(hero(5), true, 320);
        auto theirs = card(hero(5), false, 750);
        auto s = slot(false, 1, theirs->hero());
        int completed = 0;
        mine->onAttackComplete = rt::Callback::anonymous([&] { ++completed; });
        mine->attackNow(code, {theirs}, {s}, {10}, std::vector<bool>{false});
        EXPECT_EQ(completed, 1) << code;
        EXPECT_FALSE(mine->isPlayingAnimation) << code;
        EXPECT_FALSE(mine->weapon) << code;
    }
    auto mine = card(hero(5), true, 320);
    int completed = 0;
    mine->onAttackComplete = rt::Callback::anonymous([&] { ++completed; });
    mine->moveToAttack(E::MELEE_ATTACK_SWORD, {}, {}, std::nullopt, {});
    EXPECT_EQ(completed, 1);
    run(300);
    EXPECT_TRUE(timeline->of("hit").empty());
}

}  // namespace
