// The battle card on the battle window and the fake clock: hit counts and values, knock-backs,
// hits on and off the ground, shakes of the card and of the window, deaths, summon and recall,
// and the moments at which each attack kind lands its hits and ends its action.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "effect/EffectPlayer.h"
#include "enum/AttackEffectTypeEnum.h"
#include "model/global/GameConst.h"
#include "platform/audio/Audio.h"
#include "platform/display/Stage.h"
#include "support/BattleTimeline.h"
#include "support/CardBattleFixture.h"
#include "view/cardBattle/BattleCard.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/cardBattle/HeroSlot.h"
#include "view/cardBattle/weapon/ChargeWeapon.h"
#include "view/cardBattle/weapon/MeleeWeapon.h"

using E = enums::AttackEffectTypeEnum;
using view::cardBattle::BattleCard;
using view::cardBattle::CardBattleWin;
using view::cardBattle::HeroSlot;

namespace {

// Unit ids for the three kinds of soldier the tests need. The kind matters for the number of hits,
// because archers are treated differently from the others.
constexpr int32_t kInfantry = 11;
constexpr int32_t kCavalry = 21;
constexpr int32_t kArcher = 31;

// Gives each test a battle window on the stage, a recording sound backend and a timeline that
// notes effects, hits, flashes and sounds with their times. The helpers place cards and slots in
// that window and move the fake clock.
class BattleCardTest : public testsupport::CardBattleTest {
protected:
    using CardPtr = std::shared_ptr<BattleCard>;
    using SlotPtr = std::shared_ptr<HeroSlot>;

    void SetUp() override {
        CardBattleTest::SetUp();
        // The recording backend is installed before the window is made, and the timeline gets
        // both, so it is built last.
        sounds = rt::audio::Audio::useRecording();
        win = window();
        stage->addChild(win);
        restartTimeline();
    }
    void TearDown() override {
        // The timeline was built on the window, so it goes first, then the window, and the base
        // fixture is taken down last.
        timeline.reset();
        win.reset();
        CardBattleTest::TearDown();
    }

    // Replaces the timeline with an empty one that starts at the present clock time. Tests with
    // several cases call it so that counts and times of an earlier case do not leak into the next.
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
        // Enemy cards face the other way, so the mirror flag is the opposite of `mine`.
        c->setIsMirror(!mine);
        c->bottomEffectContainer = win->bottomEffectContainer();
        c->effectContainer = win->effectContainer();
        c->setIsMyHero(mine);
        c->setHero(h);
        c->setX(x);
        c->setY(y);
        // oldX and oldY start equal to the card's place, as for a card that has not moved yet.
        c->oldX = x;
        c->oldY = y;
        // A card off the ground still has its hero and both effect containers, but no parent.
        // Tests use parent() to tell the two states apart.
        if (onGround) win->cardContainer()->addChild(c);
        return c;
    }
    SlotPtr slot(bool mine, int line, const HeroPtr& h) {
        // The slots belong to the window and are reused: a second call for the same side and line
        // replaces the hero in the same slot object.
        auto s = (mine ? win->myHeroSlots() : win->enemyHeroSlots())[static_cast<size_t>(line)];
        s->setHero(h);
        return s;
    }
    // Frames of 1 ms, each looked at by the timeline.
    void run(int32_t ms) {
        // Steps of 1 ms let the timeline date an event to the millisecond. Polling after each
        // frame also catches things that are on display only briefly.
        for (int32_t i = 0; i < ms; ++i) {
            frameAfter(1);
            timeline->poll(clock().getTimer());
        }
    }
    // Runs until `done` holds (at most `limit` ms); returns the time taken.
    template <class F>
    int32_t runUntil(F done, int32_t limit = 10000) {
        int32_t t = 0;
        // The condition is tested before the first frame, so the result is 0 if it holds already.
        // If it does not come true the loop stops at the limit without failing, and the caller has
        // to check the outcome itself.
        while (!done() && t < limit) {
            run(1);
            ++t;
        }
        return t;
    }
    // Marks the end of the card's action in the timeline.
    void markEnd(const CardPtr& c, const std::string& name) {
        // This takes the place of any callback set earlier on the card. The name is captured by
        // value because the callback runs long after this call has returned.
        c->onAttackComplete = rt::Callback::anonymous([this, name] { timeline->mark(clock().getTimer(), "end", name); });
    }

    std::shared_ptr<rt::audio::RecordingBackend> sounds;
    std::shared_ptr<CardBattleWin> win;
    std::unique_ptr<testsupport::BattleTimeline> timeline;
};

TEST(BattleCardHitValues, SplitDamageGivesTheFirstHitTheRemainder) {
    const struct {
        int32_t damage, hits;
        // Each hit gets the whole-number quotient and the first one the remainder on top. For 10
        // over 4 that is 2 each with 2 left over, giving 4, 2, 2, 2. For 1 over 2 it is 1, 0, and
        // for 0 hits the list is empty.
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
        // A count of 0 stands for a side that dies in this round, since its hero then has no life
        // left.
        int32_t myUnit, myCount, theirUnit, theirCount;
        bool walk;
        // The damage is 10 throughout. Doubled hits give 5 and 5, a single hit gives 10. The axe
        // has three strokes in each of two passes, so 10 over 6 is 1 each with 4 left over, and
        // the first hit takes 5.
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
        // moveToAttack takes the damages before the slots, while attackNow takes the slots right
        // after the targets. Keep this in mind when moving a case from one call to the other.
        if (c.walk) mine->moveToAttack(c.code, {theirs}, {10}, std::vector<bool>{false}, {s});
        else mine->attackNow(c.code, {theirs}, {s}, {10}, std::vector<bool>{false}, 2);
        // No frame has run since the call, so the damage must have been split in the call itself,
        // before any walking or striking.
        ASSERT_EQ(mine->targetDamages.size(), 1u) << c.name;
        EXPECT_EQ(mine->targetDamages[0], c.values) << c.name;
        win->cardContainer()->removeChildren();
    }
}

TEST_F(BattleCardTest, KnockBacksStayWithinTheBattleScene) {
    const struct {
        bool mine;
        // An own card is thrown to the left and an enemy card to the right. The first two cases
        // start near the edge and stop at 293 and 800. The third has room for the whole way: 500 -
        // 11.1 - 30 - 20 = 438.9.
        double x, expected;
    } cases[] = {{true, 300, 293}, {false, 790, 800}, {true, 500, 500 - 11.1 - 30 - 20}};
    for (const auto& c : cases) {
        auto k = card(hero(5), c.mine, c.x);
        k->knockedBack();
        EXPECT_NE(k->rotation(), 0);
        // The knock-back takes two hops of 300 and 150 ms, so 460 ms leave a little time for late
        // frames.
        run(460);
        EXPECT_NEAR(k->x(), c.expected, 0.5) << c.x;
        // The hops lift and tilt the card, but it must land at its old height and upright. Only x
        // keeps the change.
        EXPECT_DOUBLE_EQ(k->y(), 148);
        EXPECT_DOUBLE_EQ(k->rotation(), 0);
    }
}

TEST_F(BattleCardTest, ADeadTargetStopsAtOnceIsKnockedBackAndLeavesTheGroundAtFrameTwoOfItsDeath) {
    auto dead = card(hero(0), false, 750);
    int completed = 0;
    dead->isPlayingAnimation = true;
    dead->onAttackComplete = rt::Callback::anonymous([&] { ++completed; });
    // The hero has no life left, so this hit is the deadly one. The dead mark and the stop of the
    // running action must be visible as soon as the call returns.
    dead->underHurt(5, 4, true, E::MELEE_ATTACK_SWORD);
    EXPECT_TRUE(dead->isDead);
    EXPECT_FALSE(dead->isPlayingAnimation);
    // The 9 ms and the 2 ms after them enclose the 10 ms delay: still upright at 9, tilted at 11.
    run(9);
    EXPECT_DOUBLE_EQ(dead->rotation(), 0);
    run(2);
    EXPECT_NE(dead->rotation(), 0);
    runUntil([&] { return !timeline->of("effect", "die.eff").empty(); });
    const auto die = timeline->of("effect", "die.eff");
    ASSERT_EQ(die.size(), 1u);
    // After the 10 ms delay and the two hops of 0.3 and 0.15 s (each a frame late at most).
    EXPECT_NEAR(die[0].t, 10 + 450, 12);
    EXPECT_DOUBLE_EQ(die[0].scale, 2);
    EXPECT_DOUBLE_EQ(die[0].x, dead->x());
    // The running flag was cleared at the hit, yet the action is not reported as complete while
    // the death effect is still playing.
    EXPECT_EQ(completed, 0);
    runUntil([&] { return dead->parent() == nullptr; });
    EXPECT_FALSE(dead->parent());
    // currentFrame() reads one more than DIE_FRAME at the moment the card leaves the ground, hence
    // the subtraction.
    EXPECT_EQ(dead->cardDieEffect()->currentFrame() - 1, BattleCard::DIE_FRAME);
    EXPECT_EQ(completed, 1);
}

TEST_F(BattleCardTest, ADeadTargetIsKnockedBackOnceTiltedFiveDegrees) {
    for (bool mine : {true, false}) {
        restartTimeline();
        auto dead = card(hero(0), mine, mine ? 400 : 700);
        dead->underHurt(5, 4, true, E::MELEE_ATTACK_SWORD);
        double steepest = 0;
        int tilts = 0;
        bool tilted = false;
        for (int t = 0; t < 1000; ++t) {
            run(1);
            // The two sides tilt in opposite directions, so the size of the angle is taken without
            // its sign.
            steepest = std::max(steepest, std::abs(dead->rotation()));
            // Counts changes from upright to tilted, not tilted frames. Angles of 0, 5, 5, 0 make
            // one tilt; a second knock-back would start from 0 again and make two.
            if (dead->rotation() != 0 && !tilted) ++tilts;
            tilted = dead->rotation() != 0;
        }
        EXPECT_EQ(tilts, 1) << mine;
        EXPECT_NEAR(steepest, 5, 0.01) << mine;
        EXPECT_EQ(timeline->of("effect", "die.eff").size(), 1u) << mine;
        win->effectContainer()->removeChildren();
    }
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
        // The fields of an attack are filled by hand here, so targetHurt can be tested without a
        // weapon or its timing. Targets, slots and damages belong together by index.
        attacker->attackType = E::MELEE_ATTACK_SWORD;
        attacker->targets = {target};
        attacker->targetSlots = {s};
        attacker->mainTarget = target;
        attacker->mainTargetSlot = s;
        // One target with a list of one value: the first targetHurt uses it up.
        attacker->targetDamages = {{c.value}};
        attacker->targetHurt(4, true);
        run(1);
        const auto hits = timeline->of("hit");
        ASSERT_EQ(hits.size(), 1u) << c.name;
        EXPECT_EQ(hits[0].what, "-" + std::to_string(c.value)) << c.name;
        if (c.onGround) {
            // On the ground the number appears 52 px to the right of the card's x of 750, so at
            // 802.
            EXPECT_DOUBLE_EQ(hits[0].x, 750 + 52) << c.name;
            EXPECT_EQ(timeline->of("flash").size(), 1u) << c.name;
            EXPECT_EQ(timeline->of("sound", "2hSwordHitFlesh").size(), 1u) << c.name;
        } else {
            // Without a card on the ground the number is placed from the slot: 60 px to its right
            // and 10 px above it. The flash is left out, but the slot's count still falls from 100
            // to 93.
            EXPECT_DOUBLE_EQ(hits[0].x, s->x() + 60) << c.name;
            EXPECT_DOUBLE_EQ(hits[0].y, s->y() - 10) << c.name;
            EXPECT_TRUE(timeline->of("flash").empty()) << c.name;
        }
        EXPECT_EQ(s->lifeCount(), c.countAfter) << c.name;
        // The list is used up: a further hit shows nothing.
        attacker->targetHurt();
        run(1);
        EXPECT_EQ(timeline->of("hit").size(), 1u) << c.name;
        // Lets the knock-back of about 460 ms finish before the containers are emptied for the
        // next case.
        run(600);
        win->cardContainer()->removeChildren();
        win->effectContainer()->removeChildren();
    }
}

TEST_F(BattleCardTest, ASkillHitShakesTheCardAndADeadCardDiesAtOnceWithoutShakesOrAfterThem) {
    const struct {
        int32_t shakes;
        // The card moves 29 px per tick. Four shakes give 721, 750, 721, 750, and a fifth tick
        // ends the series, so death comes at 5 * 50 = 250 ms. One shake goes the other way, to
        // 779, and ends at 100 ms.
        std::vector<double> path;  // x after each 50 ms tick
        int32_t dieAt;
    } cases[] = {{4, {721, 750, 721, 750, 750}, 250}, {0, {}, 0}, {1, {779, 750}, 100}};
    for (const auto& c : cases) {
        restartTimeline();
        auto k = card(hero(0), false, 750);
        // The card is marked dead beforehand, so the hit finds a card that is already dead. The
        // false in the call below means no knock-back, which would otherwise disturb the x values.
        k->isDead = true;
        k->underHurt(3, c.shakes, false, E::CHAIN_LIGHTNING_SKILL);
        for (size_t i = 0; i < c.path.size(); ++i) {
            run(50);
            EXPECT_DOUBLE_EQ(k->x(), c.path[i]) << c.shakes << " tick " << i;
        }
        // The timeline sees an effect only when a frame is polled. In the case with no shakes this
        // is the first frame of all.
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
        // The x to which the window has to return. It differs by device, so a shake that ended at
        // a fixed 0 would fail the second case.
        double home;
    } cases[] = {{model::global::GameConst::IPHONE5_A1429, 0}, {model::global::GameConst::IPHONE4, -88}};
    for (const auto& c : cases) {
        // The device is set before the shake starts, and the window is put at the matching home
        // position.
        model::global::GameConst::deviceType = c.device;
        win->setX(c.home);
        auto k = card(hero(5), true, 320);
        k->shakeStage();
        for (int frame = 1; frame <= 4; ++frame) {
            frameAfter(33);
            // The shake may reach 20 px below home but must stay under 20 px above it, so the two
            // bounds use different comparisons. The exact offsets are not checked.
            EXPECT_GE(win->x(), c.home - 20);
            EXPECT_LT(win->x(), c.home + 20);
            EXPECT_GE(win->y(), -20);
            EXPECT_LT(win->y(), 20);
        }
        // The fifth frame puts the window back exactly, so no remainder of the shake may add up
        // over several shakes.
        frameAfter(33);
        EXPECT_DOUBLE_EQ(win->x(), c.home) << c.device;
        EXPECT_DOUBLE_EQ(win->y(), 0) << c.device;
    }
}

TEST_F(BattleCardTest, ASummonedCardComesOnTheGroundWhenTheEffectHasPlayedForwardsAndARecallTakesItOff) {
    auto k = card(hero(5), true, 320, 148, false);
    // The card is still off the ground. It gets the container to join, but joins it later, once
    // the effect has played forwards.
    k->summon(*win->cardContainer());
    run(1);
    EXPECT_FALSE(k->parent());
    const auto summon = timeline->of("effect", "summonCard2.eff");
    ASSERT_EQ(summon.size(), 1u);
    // The effect sits 4 px to the right of the card's x of 320.
    EXPECT_DOUBLE_EQ(summon[0].x, 324);
    runUntil([&] { return k->parent() != nullptr; });
    EXPECT_EQ(k->parent(), win->cardContainer().get());
    // The card appears at the turning point: the effect has reached its end and now runs
    // backwards.
    EXPECT_TRUE(k->recallCardEffect()->reversed());
    // Waits for the summon effect to leave the display, so that the recall starts from a card at
    // rest.
    runUntil([&] { return k->recallCardEffect()->parent() == nullptr; });
    k->recall();
    // A recall does not take the card off in the call; it stays until the effect has played far
    // enough.
    EXPECT_TRUE(k->parent());
    runUntil([&] { return k->parent() == nullptr; });
    EXPECT_FALSE(k->parent());
}

TEST_F(BattleCardTest, ACardDyingOffTheGroundStillEndsItsActionOnce) {
    auto k = card(hero(0), true, 320, 148, false);
    int completed = 0;
    k->isPlayingAnimation = true;
    k->onAttackComplete = rt::Callback::anonymous([&] { ++completed; });
    // With no parent there is no death to show, so the action ends inside this call and the
    // callback has run before it returns.
    k->die();
    EXPECT_FALSE(k->isPlayingAnimation);
    EXPECT_EQ(completed, 1);
    // The extra 200 ms would reveal a late second completion or a death effect that started after
    // all.
    run(200);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(timeline->of("effect", "die.eff").empty());
}

TEST_F(BattleCardTest, CodesWithoutARowAndActionsWithoutATargetEndAtOnceShowingNothing) {
    // These codes have no entry describing an attack. The action must still report its end, or
    // whoever waits for the callback would wait for ever.
    for (int32_t code : {0, 39, 1000, 1028}) {
        auto mine = card(hero(5), true, 320);
        auto theirs = card(hero(5), false, 750);
        auto s = slot(false, 1, theirs->hero());
        int completed = 0;
        mine->onAttackComplete = rt::Callback::anonymous([&] { ++completed; });
        mine->attackNow(code, {theirs}, {s}, {10}, std::vector<bool>{false});
        // No frame has run since attackNow, so the completion must come from within the call.
        EXPECT_EQ(completed, 1) << code;
        EXPECT_FALSE(mine->isPlayingAnimation) << code;
        EXPECT_FALSE(mine->weapon) << code;
    }
    auto mine = card(hero(5), true, 320);
    int completed = 0;
    mine->onAttackComplete = rt::Callback::anonymous([&] { ++completed; });
    // The same holds for an attack without targets: all lists are empty and the walk must not
    // begin. The 300 ms after it show that no hit follows.
    mine->moveToAttack(E::MELEE_ATTACK_SWORD, {}, {}, std::nullopt, {});
    EXPECT_EQ(completed, 1);
    run(300);
    EXPECT_TRUE(timeline->of("hit").empty());
}

}  // namespace

// Times from the start of the action, or from the start of an anchor effect.
TEST_F(BattleCardTest, EachAttackKindLandsItsHitsAndEndsAtItsOwnMoments) {
    const struct {
        const char* name;
        int32_t code;
        int targetCount;
        const char* anchor;  // effect file the times count from; empty: the action's start
        // One entry for each number that should appear, in order of time. The crossbow's two
        // targets are hit at the same moment, 1450, while the hurricane reaches its four targets
        // 200 ms apart.
        std::vector<int32_t> hits;
        int32_t end;  // -1: not fixed by the figures
    } cases[] = {
        {"plain melee", E::MELEE_ATTACK_SWORD, 1, "", {246}, 500},
        {"bow", E::ARCHER_ATTACK_BOW, 1, "", {650}, 1650},
        {"gun", E::ARCHER_ATTACK_GUN, 1, "", {400}, 900},
        {"shaman", E::THROW_ATTACK_SHAMANATTACK, 1, "", {632}, -1},
        {"warlock", E::THROW_ATTACK_WARLOCK, 1, "", {628}, -1},
        {"fire axe", E::MELEE_SKILL_FIREAXE, 1, "fireAxe.eff", {532}, -1},
        {"magic blade", E::MELEE_SKILL_MAGIC_BLADE, 1, "magicBladeAttack.eff", {331}, -1},
        {"fire hammer", E::MELEE_SKILL_FIREHAMMER, 1, "fireHammer.eff", {630}, -1},
        {"machine crossbow: the first volley finds the values", E::ARCHER_SKILL_MACHINE_CROSSBOW, 2, "", {1450, 1450},
         -1},
        {"courage arrow", E::ARCHER_SKILL_COURAGEARROW, 1, "", {1150}, -1},
        {"black arrow", E::ARCHER_SKILL_BLACKARROW, 1, "", {1150}, -1},
        {"fire arrow", E::ARCHER_SKILL_FIREARROW, 1, "", {1350}, -1},
        {"hurricane on four targets", E::SKILL_HURRICANE, 4, "hurricane.eff", {0, 200, 400, 600}, 1800 + 500},
    };
    // Both sides run the same table, so mirroring may change places and directions but not a
    // single time.
    for (bool mineAttacks : {true, false}) {
        for (const auto& c : cases) {
            const std::string name = std::string(c.name) + (mineAttacks ? "" : ", mirrored");
            win->cardContainer()->removeChildren();
            win->effectContainer()->removeChildren();
            std::vector<CardPtr> targets;
            std::vector<SlotPtr> slots;
            for (int i = 0; i < c.targetCount; ++i) {
                // The targets stand in a column 120 px apart, at y 28, 148, 268 and 388.
                targets.push_back(card(hero(5), !mineAttacks, mineAttacks ? 750 : 320, 28 + 120 * i));
                slots.push_back(slot(!mineAttacks, i, targets.back()->hero()));
            }
            auto attacker = card(hero(5), mineAttacks, mineAttacks ? 320 : 750);
            // The timeline is restarted after the cards are in place and right before the attack,
            // so that its time 0 is the start of the action.
            restartTimeline();
            // Set before attackNow, because an action can end inside that call and the mark would
            // be lost.
            markEnd(attacker, "action");
            // Every target gets 12, which divides evenly by 2. Either share of a normal attack
            // therefore reads "-6", while a skill shows the whole "-12".
            attacker->attackNow(c.code, targets, slots, std::vector<int32_t>(targets.size(), 12),
                                std::vector<bool>(targets.size(), false));
            runUntil([&] { return !timeline->of("end").empty(); }, 8000);
            // Runs on for a moment after the first end mark, so that a second one would be noted
            // and fail the count below.
            run(100);
            int32_t zero = 0;
            if (*c.anchor) {
                const auto anchor = timeline->times("effect", c.anchor);
                ASSERT_FALSE(anchor.empty()) << name << "\n" << timeline->dump();
                // Some attacks are timed from the start of their effect. The first appearance of
                // that effect becomes the zero point, so a fire axe hit is expected 532 ms after
                // fireAxe.eff shows up, wherever that falls in the action.
                zero = anchor.front();
            }
            const auto hits = timeline->of("hit");
            ASSERT_EQ(hits.size(), c.hits.size()) << name << "\n" << timeline->dump();
            for (size_t i = 0; i < hits.size(); ++i) {
                EXPECT_NEAR(hits[i].t - zero, c.hits[i], 2) << name << " hit " << i << "\n" << timeline->dump();
                // Normal attacks split the damage over two hits, skills never.
                EXPECT_EQ(hits[i].what, c.code < E::SKILL_START ? "-6" : "-12") << name;
            }
            const auto ends = timeline->times("end");
            ASSERT_EQ(ends.size(), 1u) << name;
            if (c.end >= 0) {
                EXPECT_NEAR(ends[0] - zero, c.end, 2) << name << "\n" << timeline->dump();
            }
            EXPECT_FALSE(attacker->isPlayingAnimation) << name;
            // Whatever dimmed the scene during a skill must be gone when the action is over.
            EXPECT_FALSE(win->skillMask()->parent()) << name;
        }
    }
}

TEST_F(BattleCardTest, TheDualWieldAxeShowsThreeNumbersThenKnocksBackOnce) {
    auto theirs = card(hero(5), false, 750);
    auto s = slot(false, 0, theirs->hero());
    auto mine = card(hero(5), true, 640);
    markEnd(mine, "action");
    // Both sides live, so 12 is split over six strokes, 2 for each. This call plays one pass of
    // three, which gives three times "-2".
    mine->attackNow(E::MELEE_DUAL_WIELD_AXE, {theirs}, {s}, {12}, std::vector<bool>{false});
    int knockBacks = 0;
    bool tilted = false;
    // The bound on the clock ends the loop even if the action does not finish. The mark is written
    // by the callback set through markEnd.
    while (timeline->of("end").empty() && clock().getTimer() < 10000) {
        run(1);
        // Until the third number has appeared the target must stand upright; the knock-back
        // belongs to the last stroke.
        if (timeline->of("hit").size() < 3) {
            EXPECT_DOUBLE_EQ(theirs->rotation(), 0);
        }
        if (theirs->rotation() != 0 && !tilted) ++knockBacks;
        tilted = theirs->rotation() != 0;
    }
    run(600);
    const auto hits = timeline->of("hit");
    ASSERT_EQ(hits.size(), 3u) << timeline->dump();
    for (const auto& h : hits) EXPECT_EQ(h.what, "-2");
    EXPECT_EQ(knockBacks, 1);
}

TEST_F(BattleCardTest, AWalkingCardHitIsKnockedBackAndWalksOnAChargingCardKeepsCharging) {
    const struct {
        const char* name;
        int32_t code;
        bool walk;
        bool knockedBack;
    } cases[] = {{"walking infantry", E::MELEE_ATTACK_SWORD, true, true},
                 {"charging cavalry", E::CHARGE_ATTACK_SPEAR1, false, false}};
    for (const auto& c : cases) {
        win->cardContainer()->removeChildren();
        auto theirs = card(hero(5), false, 750);
        auto s = slot(false, 0, theirs->hero());
        auto mine = card(hero(5), true, 320);
        if (c.walk) mine->moveToAttack(c.code, {theirs}, {12}, std::vector<bool>{false}, {s});
        else mine->attackNow(c.code, {theirs}, {s}, {12}, std::vector<bool>{false});
        // The attacker starts at 320, so the hit comes when it is more than 20 px on its way. The
        // assertion below catches the case where runUntil gave up at its limit.
        runUntil([&] { return mine->isMoving() && mine->x() > 340; });
        ASSERT_TRUE(mine->isMoving()) << c.name;
        const double before = mine->x();
        mine->underHurt(3, 4, true, E::MELEE_ATTACK_SWORD);
        // The tilt begins within underHurt itself, so it can be read before another frame has run.
        EXPECT_EQ(mine->rotation() != 0, c.knockedBack) << c.name;
        run(100);
        // The walking card has been thrown back to the left of where it was hit, while the
        // charging one must not have lost ground.
        EXPECT_EQ(mine->x() < before, c.knockedBack) << c.name;
        run(400);
        // After 500 ms in all the card is moving again or has already passed x 500. The hit
        // interrupts the walk but does not end the action.
        EXPECT_TRUE(mine->isMoving() || mine->x() > 500) << c.name;
        EXPECT_TRUE(mine->isPlayingAnimation) << c.name;
    }
}

TEST_F(BattleCardTest, TheThirdSpearChargeLeavesFifteenShadowsEightyMillisecondsApart) {
    auto theirs = card(hero(5), false, 750);
    auto s = slot(false, 0, theirs->hero());
    auto mine = card(hero(5), true, 320);
    markEnd(mine, "action");
    mine->attackNow(E::CHARGE_ATTACK_SPEAR3, {theirs}, {s}, {12}, std::vector<bool>{false});
    // Weak pointers let the test remember a shadow without keeping it alive. An expired one locks
    // to null, so a new shadow at the same address is not mistaken for it.
    std::vector<std::weak_ptr<rt::DisplayObject>> shadows;
    std::vector<int32_t> born;
    auto look = [&] {
        auto& layer = *win->bottomEffectContainer();
        for (int i = 0; i < layer.numChildren(); ++i) {
            auto child = layer.getChildAt(i);
            // Other effects share this layer, so the shadows are picked out by name.
            if (child->name() != "ChargeShadow") continue;
            const bool known = std::any_of(shadows.begin(), shadows.end(), [&](const auto& w) { return w.lock() == child; });
            if (known) continue;
            shadows.push_back(child);
            born.push_back(clock().getTimer());
        }
    };
    const int32_t start = clock().getTimer();
    // Well past the end of the charge and of any shadow timer still running.
    for (int t = 0; t < 4000; ++t) {
        run(1);
        look();
    }
    EXPECT_FALSE(timeline->of("end").empty());
    ASSERT_EQ(shadows.size(), 15u);
    // Fifteen shadows have fourteen gaps of 80 ms, so they are spread over about 1120 ms.
    for (size_t i = 1; i < born.size(); ++i) EXPECT_NEAR(born[i] - born[i - 1], 80, 1) << i;
    // The last shadow must appear more than 200 ms before watching ends. At 80 ms apart, a
    // sixteenth would have been seen, so the count of 15 is not just cut off by the loop.
    EXPECT_LT(born.back() - start, 4000 - 200);
}

TEST_F(BattleCardTest, AStrafePassesOverTheTargetsTwiceAndOnlyTheSecondPassHits) {
    std::vector<CardPtr> targets;
    std::vector<SlotPtr> slots;
    for (int i = 0; i < 3; ++i) {
        targets.push_back(card(hero(5), false, 700 + 20 * i, 28 + 120 * i));
        slots.push_back(slot(false, i, targets.back()->hero()));
    }
    auto mine = card(hero(5), true, 320);
    markEnd(mine, "action");
    mine->attackNow(E::ARCHER_SKILL_STRAFE, targets, slots, {9, 9, 9}, std::vector<bool>(3, false));
    runUntil([&] { return !timeline->of("end").empty(); });
    const auto explosions = timeline->of("effect", "strafeExplode.eff");
    ASSERT_EQ(explosions.size(), 6u) << timeline->dump();
    // The explosions run over targets 0, 1, 2 and then 0, 1, 2 again, which k % 3 maps to.
    for (size_t k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(explosions[k].x, targets[k % 3]->x()) << k;
    const auto hits = timeline->of("hit");
    ASSERT_EQ(hits.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Explosions 3 to 5 are the second pass. Hit i belongs to explosion 3 + i and may not come
        // before it, with 1 ms allowed for the order of events in a frame.
        EXPECT_GE(hits[i].t, explosions[3 + i].t - 1);
        EXPECT_EQ(hits[i].what, "-9");
    }
    EXPECT_GT(timeline->times("end")[0], explosions[5].t);
}

TEST_F(BattleCardTest, AChainLightningStrikesEveryTargetInTurnOrEndsWithNone) {
    // With 0 the same code runs on empty lists, and the expected number of hits and explosions
    // follows from n.
    for (int n : {3, 0}) {
        win->cardContainer()->removeChildren();
        win->effectContainer()->removeChildren();
        restartTimeline();
        std::vector<CardPtr> targets;
        std::vector<SlotPtr> slots;
        for (int i = 0; i < n; ++i) {
            targets.push_back(card(hero(5), false, 750, 28 + 120 * i));
            slots.push_back(slot(false, i, targets.back()->hero()));
        }
        // Without a main target the action ends at once, casting nothing.
        auto mine = card(hero(5), true, 320);
        markEnd(mine, "action");
        mine->attackNow(E::CHAIN_LIGHTNING_SKILL, targets, slots, std::vector<int32_t>(targets.size(), 8),
                        std::vector<bool>(targets.size(), false));
        // In the case without targets the end is already marked when this line is reached, so no
        // frame is run.
        runUntil([&] { return !timeline->of("end").empty(); });
        EXPECT_EQ(timeline->of("end").size(), 1u) << n;
        EXPECT_EQ(timeline->of("hit").size(), static_cast<size_t>(n)) << timeline->dump();
        EXPECT_EQ(timeline->of("effect", "lightningExplode.eff").size(), static_cast<size_t>(n));
        EXPECT_FALSE(win->skillMask()->parent());
    }
}

TEST_F(BattleCardTest, TheEnemySideMirrorsTheWeaponsPlaces) {
    for (bool mine : {true, false}) {
        win->cardContainer()->removeChildren();
        win->effectContainer()->removeChildren();
        restartTimeline();
        auto target = card(hero(5), !mine, mine ? 750 : 320);
        auto s = slot(!mine, 1, target->hero());
        // The three attackers stand on different lines, at y 28, 268 and 388, and act against the
        // same target one after the other within one timeline.
        auto hammer = card(hero(5), mine, mine ? 320 : 750, 28);
        hammer->attackNow(E::MELEE_SKILL_FIREHAMMER, {target}, {s}, {10}, std::vector<bool>{false});
        auto melee = std::dynamic_pointer_cast<view::cardBattle::weapon::MeleeWeapon>(hammer->weapon);
        ASSERT_TRUE(melee && melee->skillFireBall);
        // The fire ball's place is not a plain change of sign: 65 on the own side, -80 on the
        // enemy side.
        EXPECT_DOUBLE_EQ(melee->skillFireBall->x(), mine ? 65 : -80);

        auto rider = card(hero(5), mine, mine ? 320 : 750, 268);
        rider->attackNow(E::CHARGE_ATTACK_METEORHAMMER, {target}, {s}, {10}, std::vector<bool>{false});
        auto charge = std::dynamic_pointer_cast<view::cardBattle::weapon::ChargeWeapon>(rider->weapon);
        ASSERT_TRUE(charge);
        // The hammer does not exist yet when attackNow returns; it is made in the course of the
        // charge. The assertion below covers the case where the wait ran out.
        runUntil([&] { return charge->meteorHammer != nullptr; });
        ASSERT_TRUE(charge->meteorHammer);
        run(100);
        // Forwards is clockwise for the own side and counter-clockwise for the enemy, so the sign
        // of the rotation has to match the side.
        EXPECT_EQ(charge->meteorHammer->rotation() > 0, mine) << "spins forwards";

        auto bomber = card(hero(5), mine, mine ? 320 : 750, 388);
        bomber->attackNow(E::THROW_BOMBBOX_SKILL, {target}, {s}, {10}, std::vector<bool>{false});
        runUntil([&] { return !timeline->of("effect", "dropBombBox.eff").empty(); });
        const auto drop = timeline->of("effect", "dropBombBox.eff");
        ASSERT_EQ(drop.size(), 1u);
        // The box lands at (440, 80) of the weapon, (-350, 80) on the enemy side; the drop plays
        // 40 px left of it and 80 px up.
        EXPECT_NEAR(drop[0].x, bomber->x() + (mine ? 400 : -390), 1) << mine;
        EXPECT_NEAR(drop[0].y, bomber->y(), 1) << mine;
        // Lets the running actions play on before the containers are emptied for the other side.
        run(3000);
    }
}

TEST_F(BattleCardTest, ACasterOffTheGroundLandsItsHitsAtOnceAndEnds) {
    std::vector<CardPtr> targets;
    std::vector<SlotPtr> slots;
    for (int i = 0; i < 2; ++i) {
        targets.push_back(card(hero(5), true, 320, 28 + 120 * i));
        slots.push_back(slot(true, i, targets.back()->hero()));
        slots.back()->setLifeCount(100);
    }
    // The caster is not on the ground, so there is nowhere to play the skill from and its values
    // have to land without it.
    auto caster = card(hero(5), false, 750, 148, false);
    int completed = 0;
    caster->onAttackComplete = rt::Callback::anonymous([&] { ++completed; });
    caster->attackNow(E::SKILL_CONDEMN, targets, slots, {6, 7}, std::vector<bool>{false, false});
    // Everything up to here happened within attackNow: the completion and both counts, 100 - 6 =
    // 94 and 100 - 7 = 93.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(caster->isPlayingAnimation);
    EXPECT_EQ(slots[0]->lifeCount(), 94);
    EXPECT_EQ(slots[1]->lifeCount(), 93);
    run(1);
    // The numbers are noted by the timeline when a frame is polled, hence the one frame before
    // this check.
    EXPECT_EQ(timeline->of("hit").size(), 2u);
}

TEST_F(BattleCardTest, ACasterOffTheGroundWithATargetWithoutASlotStillEnds) {
    // The round named two targets, but the window has a slot for the first only: the second's
    // value cannot land and is dropped instead of being tried for ever.
    std::vector<CardPtr> targets{card(hero(5), true, 320, 28), card(hero(5), true, 320, 148)};
    std::vector<SlotPtr> slots{slot(true, 0, targets[0]->hero())};
    slots[0]->setLifeCount(100);
    auto caster = card(hero(5), false, 750, 148, false);
    int completed = 0;
    caster->onAttackComplete = rt::Callback::anonymous([&] { ++completed; });
    // Two targets and two damages meet a single slot, so index 1 has no slot to go to. That this
    // call returns at all shows that the missing one does not hold the action up.
    caster->attackNow(E::SKILL_CONDEMN, targets, slots, {6, 7}, std::vector<bool>{false, false});
    EXPECT_EQ(completed, 1);
    // The first target's 6 still lands, 100 - 6 = 94, and the second target's 7 is not added to
    // it.
    EXPECT_EQ(slots[0]->lifeCount(), 94);
}
