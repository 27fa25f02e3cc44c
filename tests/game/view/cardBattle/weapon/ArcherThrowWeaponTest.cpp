/*
 * Plays archer and throwing weapons against test cards and checks when hits and end callbacks
 * come, and where arrows and thrown items start, fly and land. Most tests follow one path: arm()
 * makes the weapon with its targets and numbers, preload() readies effects, start() and play()
 * begin the pass, and run() moves time on by milliseconds. The records are then read back: times()
 * and details() for callbacks, seenNamed() for what was shown, with its first and last place. The
 * owner, the effect layer, the stage and the card list belong to the fixture, so tests that loop
 * over cases clear them between rounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "effect/EffectPlayer.h"
#include "enum/AttackEffectTypeEnum.h"
#include "managers/StageManager.h"
#include "support/WeaponFixture.h"
#include "view/cardBattle/weapon/ArcherWeapon.h"
#include "view/cardBattle/weapon/ThrowWeapon.h"

using enums::AttackEffectTypeEnum;
using view::cardBattle::weapon::ArcherWeapon;
using view::cardBattle::weapon::ThrowWeapon;

namespace {

// Puts the shooter at (200, 150) for the tests below. Many expected places are literals built on
// that point: a strafe arrow starts at 200 + 129, a javelin at y 150 + 50. Moving the owner
// therefore means working out those literals again. The base SetUp runs first because the owner is
// used right after it.
class ArcherThrowWeaponTest : public testsupport::WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        owner->setX(200);
        owner->setY(150);
    }
};

// At 20 frames per second: index 11 at 550 ms; a pause at index 8 (400 ms) holds 300 ms.
TEST_F(ArcherThrowWeaponTest, ArcherHitsAndEndsAtTheirMoments) {
    // One row per attack, with times in milliseconds from the start of the round. An empty list is
    // a check too: it demands that no such callback or launch was recorded. The arrow string must
    // match the recorded name exactly, including the "holder " prefix where a row has it. Launches
    // holds one entry per arrow, so a volley of three gives the same time three times.
    struct Case {
        const char* name;
        int32_t code;
        std::vector<int32_t> hurts;
        std::vector<int32_t> ends;
        const char* arrow;
        std::vector<int32_t> launches;
    };
    // The bow reaches index 11 at 11 x 50 = 550 ms, hits at 550 + 100 = 650 and ends at 650 + 1000
    // = 1650. The machine crossbow stops at 400, goes on at 700 and needs three more frames to
    // index 11, so its first volley leaves at 700 + 150 = 850.
    const std::vector<Case> cases{
        // The arrow flies 0.1 s, its shake fades 1 s.
        {"bow", AttackEffectTypeEnum::ARCHER_ATTACK_BOW, {650}, {1650}, ArcherWeapon::MISSILE, {550}},
        {"crossbow", AttackEffectTypeEnum::ARCHER_ATTACK_CROSSBOW2, {650}, {1650}, ArcherWeapon::MISSILE, {550}},
        {"gun", AttackEffectTypeEnum::ARCHER_ATTACK_GUN, {}, {}, ArcherWeapon::MISSILE, {}},
        // Three volleys 500 ms apart, a hit 0.1 s after each, the end when the third lands.
        {"machine crossbow", AttackEffectTypeEnum::ARCHER_SKILL_MACHINE_CROSSBOW, {950, 1450, 1950}, {2050},
         "holder app:/effect/lightArrow.eff", {850, 850, 850, 1350, 1350, 1350, 1850, 1850, 1850}},
        // One volley, one hit, no end callback.
        {"fire arrow", AttackEffectTypeEnum::ARCHER_SKILL_FIREARROW, {650}, {}, "holder app:/effect/burnArrow.eff", {550, 550, 550}},
        {"courage arrow", AttackEffectTypeEnum::ARCHER_SKILL_COURAGEARROW, {650}, {}, "holder app:/effect/blueArrow.eff", {550, 550, 550}},
        {"black arrow", AttackEffectTypeEnum::ARCHER_SKILL_BLACKARROW, {650}, {}, "holder app:/effect/blackArrow.eff", {550, 550, 550}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = arm<ArcherWeapon>(c.code, {card(700, 150)}, {}, {{10}});
        preload({ArcherWeapon::ARROW_SHAKE});
        start();
        w->play();
        // Must reach past the latest expected moment, 2050 ms, with room to spare, so that a
        // surplus hit or a late end would still be recorded and break the counts.
        run(2600);
        const auto hurts = times("hurt");
        // The sizes have to match before the loop, since it indexes the expected list by the
        // recorded one. ASSERT leaves the test here, where EXPECT would go on and read past the
        // end.
        ASSERT_EQ(hurts.size(), c.hurts.size());
        for (size_t i = 0; i < hurts.size(); ++i) EXPECT_NEAR(hurts[i], c.hurts[i], 2) << i;
        const auto ends = times("end");
        ASSERT_EQ(ends.size(), c.ends.size());
        for (size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(ends[i], c.ends[i], 3) << i;
        // Launch times are compared exactly, while hits and ends get 2 or 3 ms of slack.
        std::vector<int32_t> launches;
        for (const auto* s : seenNamed(c.arrow)) launches.push_back(s->first);
        EXPECT_EQ(launches, c.launches);
        // The next case uses the same owner and layer, so this round's weapon and leftover effects
        // must come off before it is armed.
        owner->removeChildren();
        effects->removeChildren();
    }
}

// Each pause and each wait for the next volley is one run of its timer: the effect stands still
// from a volley to the next attack 300 ms later, and after the third volley it plays on to its end.
TEST_F(ArcherThrowWeaponTest, MachineCrossbowWaitsOncePerPauseAndPlaysOutAfterTheThirdVolley) {
    auto w = arm<ArcherWeapon>(AttackEffectTypeEnum::ARCHER_SKILL_MACHINE_CROSSBOW, {card(700, 150)}, {}, {{10}});
    preload({ArcherWeapon::ARROW_SHAKE});
    start();
    w->play();
    // The frame at time 0 goes in first, so that the index into frames equals the elapsed
    // milliseconds: frames[402] is the frame shown 402 ms after play().
    std::vector<int> frames{w->effectPlayer()->currentFrame()};
    for (int t = 1; t <= 2600; ++t) {
        run(1);
        frames.push_back(w->effectPlayer()->currentFrame());
    }
    // True when the frame at both ends and at each millisecond between them equals the one at the
    // start of the span.
    auto still = [&](int from, int to) {
        for (int t = from; t <= to; ++t)
            if (frames[static_cast<size_t>(t)] != frames[static_cast<size_t>(from)]) return false;
        return true;
    };
    // The spans stay 2 ms inside the real pauses to allow for timer rounding: 400 to 700 is
    // checked as 402 to 698, and 850 to 1150 as 852 to 1148. The 300 ms wait plus 200 ms of play
    // back to the launch frame make up the 500 ms between volleys.
    EXPECT_TRUE(still(402, 698)) << "the pause at frame index 8";
    // Play resumes at 700 and a frame lasts 50 ms, so by 760 at least one frame change must have
    // happened.
    EXPECT_NE(frames[760], frames[698]) << "playing on after the pause";
    EXPECT_TRUE(still(852, 1148)) << "after the first volley";
    EXPECT_TRUE(still(1352, 1648)) << "after the second volley";
    // A replay would show as a drop in the frame number, so from the third volley at 1850 on it
    // may only stay or rise.
    for (int t = 1851; t <= 2600; ++t)
        ASSERT_GE(frames[static_cast<size_t>(t)], frames[static_cast<size_t>(t - 1)]) << "no replay from frame 8 at " << t;
    EXPECT_EQ(times("hurt").size(), 3u);
    EXPECT_EQ(times("end").size(), 1u);
}

// The same shot from both sides. On the enemy side the arrow is flipped by scaleX -1 and ends at
// 804, which is 104 to the right of the card's x, where the own side ends at the card's x itself.
TEST_F(ArcherThrowWeaponTest, BowArrowFliesFromBelowTheLaunchPointToItsSideOfTheTarget) {
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "enemy side" : "own side");
        auto w = arm<ArcherWeapon>(AttackEffectTypeEnum::ARCHER_ATTACK_BOW, {card(700, 150)}, {}, {{10}}, {}, mirror);
        preload({ArcherWeapon::ARROW_SHAKE});
        start();
        w->play();
        // Ends 50 ms after the hit at 650, when the arrow has finished its flight and the shake,
        // which lasts a second, has begun.
        run(700);
        const auto arrows = seenNamed(ArcherWeapon::MISSILE);
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_TRUE(arrows[0]->inLayer);
        EXPECT_EQ(arrows[0]->firstAt.y, 200) << "the launch point's y + 50";
        EXPECT_EQ(arrows[0]->scaleX, mirror ? -1 : 1);
        // The last recorded place is compared loosely because the arrow covers 500 pixels or more
        // in 100 ms, at least 5 per millisecond on average. One or two milliseconds before landing
        // it is still up to about 12 pixels short.
        EXPECT_NEAR(arrows[0]->lastAt.x, mirror ? 804 : 700, 12);
        const auto shakes = seenNamed(ArcherWeapon::ARROW_SHAKE);
        ASSERT_EQ(shakes.size(), 1u);
        EXPECT_EQ(shakes[0]->firstAt.x, mirror ? 804 : 700);
        EXPECT_EQ(shakes[0]->firstAt.y, 200);
        EXPECT_EQ(shakes[0]->mirror, mirror);
        owner->removeChildren();
        effects->removeChildren();
    }
}

// n targets: 2n arrows 200 ms apart over the targets in order, twice; only the second pass
// carries the hits; the end after the last landing.
TEST_F(ArcherThrowWeaponTest, StrafePassesTwiceOverItsTargets) {
    // Each expected hurt is the name of the thing hit and a flag that is false on the first pass
    // and true on the second. No targets means no arrows, no hits and no end callback.
    struct Case {
        int targets;
        std::vector<std::string> hurts;
    };
    const std::vector<Case> cases{
        {0, {}},
        {1, {"card0 false", "card0 true"}},
        {3, {"card0 false", "card1 false", "card2 false", "card0 true", "card1 true", "card2 true"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targets);
        // Each case expects names counted from card0, so the cards of the case before must leave
        // the list first.
        cards.clear();
        std::vector<CardPtr> targets;
        for (int i = 0; i < c.targets; ++i) targets.push_back(card(600 + 20 * i, 60 + 140 * i));
        // Builds one list holding the single number 5 for each target, and no list at all for zero
        // targets.
        auto w = arm<ArcherWeapon>(AttackEffectTypeEnum::ARCHER_SKILL_STRAFE, targets, {}, std::vector<std::vector<int32_t>>(c.targets, {5}));
        preload({ArcherWeapon::STRAFE_ARROW});
        start();
        w->play();
        // Covers the whole strafe plus 300 ms. With three targets, six arrows leave from 850 to
        // 1850 and land 200 ms later each, the last at 2050, and the run lasts 850 + 1200 + 300 =
        // 2350.
        run(850 + 200 * 2 * c.targets + 300);
        EXPECT_EQ(details("hurt"), c.hurts);
        const auto arrows = seenNamed("holder app:/effect/strafeArrow.eff");
        ASSERT_EQ(arrows.size(), c.hurts.size());
        for (size_t k = 0; k < arrows.size(); ++k) {
            EXPECT_EQ(arrows[k]->first, 850 + 200 * static_cast<int32_t>(k));
            EXPECT_EQ(arrows[k]->firstAt.x, 200 + 129);
            EXPECT_EQ(arrows[k]->firstAt.y, 150 + 40);
        }
        const auto hurts = times("hurt");
        for (size_t k = 0; k < hurts.size(); ++k) EXPECT_NEAR(hurts[k], 1050 + 200 * static_cast<int32_t>(k), 2);
        // With no targets hurts is empty, so back() must not be called on it. Otherwise the end
        // has to carry the same time as the last hit, without tolerance.
        if (c.targets == 0) {
            EXPECT_TRUE(times("end").empty());
        } else {
            ASSERT_EQ(times("end").size(), 1u);
            EXPECT_EQ(times("end")[0], hurts.back());
        }
        owner->removeChildren();
        effects->removeChildren();
    }
}

// The second card is made with false as its last argument, and its hits are expected on slot1
// instead of card1. Card and slot stand well apart, at x 600 and 900, so an arrow aimed at the
// wrong one falls far outside the tolerance.
TEST_F(ArcherThrowWeaponTest, StrafeAimsAtTheSlotOfATargetOffTheGround) {
    auto onGround = card(600, 100);
    auto offGround = card(600, 300, false);
    auto slotOn = slot(900, 20), slotOff = slot(900, 400);
    auto w = arm<ArcherWeapon>(AttackEffectTypeEnum::ARCHER_SKILL_STRAFE, {onGround, offGround}, {slotOn, slotOff}, {{5}, {6}});
    preload({ArcherWeapon::STRAFE_ARROW});
    start();
    w->play();
    // Two targets give four arrows, leaving at 850, 1050, 1250 and 1450. The last lands at 1650,
    // inside the 1800.
    run(1800);
    EXPECT_EQ(details("hurt"), (std::vector<std::string>{"card0 false", "slot1 false", "card0 true", "slot1 true"}));
    const auto arrows = seenNamed("holder app:/effect/strafeArrow.eff");
    ASSERT_EQ(arrows.size(), 4u);
    // The aim is the middle of the slot cut to whole pixels. The cut applies to the sum of
    // position and half size, not to the half alone.
    EXPECT_NEAR(arrows[1]->lastAt.x, std::trunc(900 + slotOff->width() / 2), 10);
    EXPECT_NEAR(arrows[1]->lastAt.y, std::trunc(400 + slotOff->height() / 2), 10);
}

// The throw's main effect: 12 frames at 24 (completion at 492 ms) or its own rate.
TEST_F(ArcherThrowWeaponTest, ThrowsHitAndEndAtTheirMoments) {
    // Hits and ends in milliseconds for one throw at one card; an empty ends list demands that no
    // end callback comes.
    struct Case {
        const char* name;
        int32_t code;
        std::vector<int32_t> hurts;
        std::vector<int32_t> ends;
    };
    // The 492 ms are 12 frames of 41 ms, as 1000 / 24 is cut to a whole millisecond. The flight
    // comes on top: the axe hits 250 ms later at 742, the javelin 300 ms later at 792, the spear
    // 400 ms later at 892. In the same way 12 frames at 12 per second take 12 x 83 = 996 ms.
    const std::vector<Case> cases{
        {"shaman", AttackEffectTypeEnum::THROW_ATTACK_SHAMANATTACK, {632}, {}},
        {"warlock", AttackEffectTypeEnum::THROW_ATTACK_WARLOCK, {628}, {992}},
        {"fire dragon", AttackEffectTypeEnum::FIRE_DRAGON_ATTACK, {632}, {}},
        {"throwing axe", AttackEffectTypeEnum::THROW_ATTACK_AXE, {742}, {1042}},
        {"javelin", AttackEffectTypeEnum::THROW_ATTACK_JAVELIN, {792}, {1792}},
        {"spider web", AttackEffectTypeEnum::SPIDER_ATTACK, {792}, {}},
        {"spear", AttackEffectTypeEnum::SPEAR_SKILL1, {892}, {}},
        {"spear 2", AttackEffectTypeEnum::SPEAR_SKILL2, {892}, {}},
        // The box lands at 892; the drop (12 frames at 12) and two fuse loops follow.
        {"bomb box", AttackEffectTypeEnum::THROW_BOMBBOX_SKILL, {892 + 996 + 1992}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = arm<ThrowWeapon>(c.code, {card(700, 150)}, {}, {{10}});
        preload({ThrowWeapon::GREEN_FIREBALL, ThrowWeapon::FIREBALL, ThrowWeapon::DROP_BOMB_BOX, ThrowWeapon::BOMB_FUSE,
                 ThrowWeapon::SHAMAN_STAFF, ThrowWeapon::SPIDER_WEB, ThrowWeapon::FLY_SPEAR, ThrowWeapon::FLY_SPEAR2});
        start();
        w->play();
        // Long enough for the slowest row, the bomb box, whose hit comes at 892 + 996 + 1992 =
        // 3880 ms.
        run(4000);
        const auto hurts = times("hurt");
        ASSERT_EQ(hurts.size(), c.hurts.size());
        for (size_t i = 0; i < hurts.size(); ++i) EXPECT_NEAR(hurts[i], c.hurts[i], 3);
        const auto ends = times("end");
        ASSERT_EQ(ends.size(), c.ends.size());
        for (size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(ends[i], c.ends[i], 3);
        owner->removeChildren();
        effects->removeChildren();
    }
}

TEST_F(ArcherThrowWeaponTest, BombBoxLandsAndBurstsOnItsSide) {
    // Expected places for one side. On both sides the drop effect appears 40 left of and 80 above
    // the landing point, and the fuse another 10 to the left: 440 gives 400 and 390, and -350
    // gives -390 and -400. These offsets are not mirrored.
    struct Case {
        bool mirror;
        rt::Point landing, drop, fuse;
    };
    // Both rounds use the same card at (700, 150), yet the box lands at different places, so the
    // landing depends on the side.
    for (const auto& c : {Case{false, {440, 80}, {400, 0}, {390, 0}}, Case{true, {-350, 80}, {-390, 0}, {-400, 0}}}) {
        SCOPED_TRACE(c.mirror ? "enemy side" : "own side");
        auto w = arm<ThrowWeapon>(AttackEffectTypeEnum::THROW_BOMBBOX_SKILL, {card(700, 150)}, {}, {{10}}, {}, c.mirror);
        preload({ThrowWeapon::DROP_BOMB_BOX, ThrowWeapon::BOMB_FUSE});
        start();
        w->play();
        run(4000);
        const auto boxes = seenNamed(ThrowWeapon::BOMB_BOX);
        ASSERT_EQ(boxes.size(), 1u);
        // Unlike the fireballs and the spider web, the box does not fly in the shared effect
        // layer.
        EXPECT_FALSE(boxes[0]->inLayer);
        EXPECT_EQ(boxes[0]->firstAt.x, c.mirror ? 0 : 100);
        EXPECT_NEAR(boxes[0]->lastAt.x, c.landing.x, 10);
        EXPECT_NEAR(boxes[0]->lastAt.y, c.landing.y, 10);
        const auto drops = seenNamed(ThrowWeapon::DROP_BOMB_BOX);
        const auto fuses = seenNamed(ThrowWeapon::BOMB_FUSE);
        ASSERT_EQ(drops.size(), 1u);
        ASSERT_EQ(fuses.size(), 1u);
        // The drop and fuse are set at fixed points and compared almost exactly, while the box's
        // last place in flight needs 10 pixels of slack.
        EXPECT_NEAR(drops[0]->firstAt.x, c.drop.x, 1e-6);
        EXPECT_NEAR(drops[0]->firstAt.y, c.drop.y, 1e-6);
        EXPECT_NEAR(fuses[0]->firstAt.x, c.fuse.x, 1e-6);
        EXPECT_NEAR(fuses[0]->firstAt.y, c.fuse.y, 1e-6);
        EXPECT_EQ(w->numChildren(), 0) << "every child goes at the burst";
        EXPECT_EQ(times("hurt").size(), 1u);
        owner->removeChildren();
    }
}

// Here the test calls flyToTarget() itself, and the weapon as a whole moves while the hammer
// turns. The sign mirrors the rotations and the direction of travel, but the starting jump differs
// by side: 200 to the right on the own side, 170 to the left on the enemy side.
TEST_F(ArcherThrowWeaponTest, StormHammerFliesOverTheGroundAndHitsAtTheEndOfItsTurn) {
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "enemy side" : "own side");
        auto w = arm<ThrowWeapon>(AttackEffectTypeEnum::STORM_HAMMER_SKILL, {card(700, 150)}, {}, {{10}}, {}, mirror);
        const double sign = mirror ? -1 : 1;
        EXPECT_EQ(w->rotation(), sign * 52.5);
        EXPECT_EQ(w->x(), mirror ? 0 : 100);
        ASSERT_TRUE(w->flyItem);
        // A lower child index is drawn first, so the hammer must lie behind the main effect.
        EXPECT_LT(w->getChildIndex(w->flyItem.get()), w->getChildIndex(w->effectPlayer().get()));
        EXPECT_EQ(w->effectPlayer()->x(), mirror ? -102 : 0);
        preload({});
        w->play();
        // Called after play() and directly before the flight, so the hit time below measures the
        // flight alone: 0.4 s gives 400.
        start();
        const double startX = w->x();
        w->flyToTarget();
        EXPECT_EQ(w->rotation(), sign * 90);
        EXPECT_EQ(w->x(), startX + (mirror ? -170 : 200));
        // 50 ms of 0.4 s at constant speed: an eighth of the travel and of the two turns.
        run(50);
        // The full travel is 300 and two turns are 720 degrees, so an eighth is 37.5 pixels and 90
        // degrees. The tolerance of 3 allows for a millisecond or so of timer offset.
        EXPECT_NEAR(w->x(), startX + (mirror ? -170 : 200) + sign * 37.5, 3);
        EXPECT_NEAR(w->flyItem->rotation(), sign * 90, 3);
        EXPECT_NEAR(w->effectPlayer()->rotation(), sign * 90, 3);
        // Brings the total to 500 ms, 100 past the hit, so the exact check that follows also
        // proves that the weapon stays where it landed.
        run(450);
        EXPECT_NEAR(w->x(), startX + (mirror ? -170 : 200) + sign * 300, 1e-6);
        ASSERT_EQ(times("hurt").size(), 1u);
        EXPECT_NEAR(times("hurt")[0], 400, 2);
        // remainder() gives the distance to the nearest full turn, so 0, 360 and 720 all pass, and
        // so does a value a hair below a full turn.
        EXPECT_NEAR(std::remainder(w->flyItem->rotation(), 360), 0, 1e-6);
        EXPECT_TRUE(times("end").empty());
        EXPECT_TRUE(w->effectPlayer()->playing()) << "loops until the card takes the weapon off";
        owner->removeChildren();
    }
}

TEST_F(ArcherThrowWeaponTest, StaffAndHandFireShowBetweenPasses) {
    // The own and enemy points are the effect's place inside the weapon. For the warlock only x
    // changes with the side, from 20 to -8.
    struct Case {
        int32_t code;
        const char* file;
        rt::Point own, enemy;
    };
    const std::vector<Case> cases{
        {AttackEffectTypeEnum::THROW_ATTACK_SHAMANATTACK, ThrowWeapon::SHAMAN_STAFF, {0, 0}, {0, 0}},
        {AttackEffectTypeEnum::THROW_ATTACK_WARLOCK, ThrowWeapon::FIREBALL, {20, -80}, {-8, -80}},
    };
    for (const auto& c : cases) {
        for (bool mirror : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (mirror ? " enemy side" : " own side"));
            // Two number lists for the one card, as the weapon plays twice and two hits are
            // expected.
            auto w = arm<ThrowWeapon>(c.code, {card(700, 150)}, {}, {{10}, {10}}, {}, mirror);
            preload({c.file, ThrowWeapon::GREEN_FIREBALL, ThrowWeapon::FIREBALL});
            start();
            w->play();
            // Past the hit of either attack and past the warlock's end at 992, so the pass is over
            // and the resting effect must be showing.
            run(1100);
            ASSERT_TRUE(w->staffEffect);
            // Holds on to the first effect, so that the later comparison can tell the same object
            // being shown again from a new one of the same kind.
            auto staff = w->staffEffect;
            EXPECT_EQ(staff->parent(), w.get());
            EXPECT_EQ(staff->effectFile(), c.file);
            EXPECT_EQ(staff->x(), mirror ? c.enemy.x : c.own.x);
            EXPECT_EQ(staff->y(), mirror ? c.enemy.y : c.own.y);
            w->play();
            // Checked with no run() in between: play() itself has to take the effect off.
            EXPECT_EQ(staff->parent(), nullptr) << "off while the attack plays";
            run(1100);
            EXPECT_EQ(w->staffEffect, staff) << "made once";
            EXPECT_EQ(staff->parent(), w.get());
            EXPECT_EQ(times("hurt").size(), 2u);
            owner->removeChildren();
            effects->removeChildren();
        }
    }
}

TEST_F(ArcherThrowWeaponTest, MissilesAndThrownItemsStartFromTheLaunchPointOnTheirSide) {
    // The first place, rotation and scale are compared exactly; lastX is where the item should be
    // just before it lands.
    struct Case {
        const char* name;
        int32_t code;
        bool mirror;
        std::string item;
        rt::Point first;
        double rotation;
        double scale;
        double lastX;  // the target card stands at x 700
    };
    // With the owner at (200, 150), the shaman's ball starts 120 to the right on the own side and
    // 90 to the left on the enemy side. The warlock's start is the same on both sides and only its
    // rotation changes sign. The web keeps its start too but is flipped by scaleX, and ends at 900
    // instead of 600.
    const std::vector<Case> cases{
        {"shaman", AttackEffectTypeEnum::THROW_ATTACK_SHAMANATTACK, false, "holder app:/effect/greenFireball.eff", {320, 175}, 0, 1, 752},
        {"shaman, enemy", AttackEffectTypeEnum::THROW_ATTACK_SHAMANATTACK, true, "holder app:/effect/greenFireball.eff", {110, 175}, 0, 1, 752},
        {"warlock", AttackEffectTypeEnum::THROW_ATTACK_WARLOCK, false, "holder app:/effect/fireball.eff", {250, 210}, -90, 0.5, 752},
        {"warlock, enemy", AttackEffectTypeEnum::THROW_ATTACK_WARLOCK, true, "holder app:/effect/fireball.eff", {250, 210}, 90, 0.5, 752},
        {"fire dragon", AttackEffectTypeEnum::FIRE_DRAGON_ATTACK, false, "holder app:/effect/fireball.eff", {315, 250}, -90, 2, 752},
        {"spider web", AttackEffectTypeEnum::SPIDER_ATTACK, false, ThrowWeapon::SPIDER_WEB, {200, 150}, 0, 1, 600},
        {"spider web, enemy", AttackEffectTypeEnum::SPIDER_ATTACK, true, ThrowWeapon::SPIDER_WEB, {200, 150}, 0, -1, 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = arm<ThrowWeapon>(c.code, {card(700, 150)}, {}, {{10}}, {}, c.mirror);
        preload({ThrowWeapon::GREEN_FIREBALL, ThrowWeapon::FIREBALL, ThrowWeapon::SPIDER_WEB});
        start();
        w->play();
        // Later than the slowest hit among these rows, the web's at 792, so lastAt is the end of
        // the flight.
        run(1000);
        const auto items = seenNamed(c.item);
        ASSERT_FALSE(items.empty());
        EXPECT_TRUE(items[0]->inLayer);
        EXPECT_EQ(items[0]->firstAt.x, c.first.x);
        EXPECT_EQ(items[0]->firstAt.y, c.first.y);
        EXPECT_EQ(items[0]->firstRotation, c.rotation);
        EXPECT_EQ(items[0]->scaleX, c.scale);
        EXPECT_NEAR(items[0]->lastAt.x, c.lastX, 20);
        owner->removeChildren();
        effects->removeChildren();
    }
}

// Checks both ends of the flight on each side, and that the weapon clears its pictures afterwards.
// The width is read from the bitmap, so the expectation follows the picture if its size changes.
TEST_F(ArcherThrowWeaponTest, JavelinEndsShiftedByItsWidthOnTheEnemySide) {
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "enemy side" : "own side");
        auto w = arm<ThrowWeapon>(AttackEffectTypeEnum::THROW_ATTACK_JAVELIN, {card(700, 150)}, {}, {{10}}, {}, mirror);
        preload({});
        start();
        w->play();
        // Lies between the hit at 792 and the end callback at 1792. The javelin and the throw
        // effect must therefore be gone well before the end is reported.
        run(900);
        const auto javelins = seenNamed(ThrowWeapon::JAVELIN);
        ASSERT_EQ(javelins.size(), 1u);
        const double width = w->flyItem->bitmapData()->width();
        EXPECT_EQ(javelins[0]->firstAt.x, mirror ? 350 : 260);
        EXPECT_EQ(javelins[0]->firstAt.y, 200);
        EXPECT_NEAR(javelins[0]->lastAt.x, mirror ? 700 + width : 650, 15);
        EXPECT_NEAR(javelins[0]->lastAt.y, mirror ? 160 : 210, 15);
        EXPECT_EQ(w->flyItem->parent(), nullptr);
        EXPECT_EQ(w->effectPlayer()->parent(), nullptr);
        w->play();
        EXPECT_EQ(w->effectPlayer()->parent(), w.get()) << "a second pass shows the throw again";
        owner->removeChildren();
        effects->removeChildren();
    }
}

// On the 960 layout the battle window, with its cards, their weapons and its effect layer, stands
// LAYOUT_SHIFT pixels left of the stage's origin. An arrow and a javelin still leave their shooter
// and land on their target: the same places in the window as on the wide layout.
TEST_F(ArcherThrowWeaponTest, OnTheNarrowLayoutFlightsLeaveTheShooterAndLandOnTheTarget) {
    auto window = std::make_shared<rt::Sprite>();
    // Moves the window and everything in it, while the expected numbers stay those of the wide
    // layout. A flight that mixed stage and window coordinates would miss them by LAYOUT_SHIFT.
    window->setX(-managers::StageManager::LAYOUT_SHIFT);
    stage->addChild(window);
    window->addChild(owner);
    window->addChild(effects);
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "enemy side" : "own side");
        auto target = card(700, 150);
        // The target has to stand in the window like the shooter and the effect layer, so that all
        // three share one shift. Index 0 puts it beneath them.
        window->addChildAt(target, 0);
        auto bow = arm<ArcherWeapon>(AttackEffectTypeEnum::ARCHER_ATTACK_BOW, {target}, {}, {{10}}, {}, mirror);
        preload({ArcherWeapon::ARROW_SHAKE});
        start();
        bow->play();
        run(700);
        const auto arrows = seenNamed(ArcherWeapon::MISSILE);
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_EQ(arrows[0]->firstAt.x, 200) << "from the shooter";
        EXPECT_NEAR(arrows[0]->lastAt.x, mirror ? 804 : 700, 12);
        const auto shakes = seenNamed(ArcherWeapon::ARROW_SHAKE);
        ASSERT_EQ(shakes.size(), 1u);
        EXPECT_EQ(shakes[0]->firstAt.x, mirror ? 804 : 700) << "on the target";
        owner->removeChildren();
        effects->removeChildren();

        // The same target serves a second weapon after the arrow's round is cleared away. Arrow
        // and javelin are separate weapon classes, so both paths are tried on the shifted window.
        auto javelin = arm<ThrowWeapon>(AttackEffectTypeEnum::THROW_ATTACK_JAVELIN, {target}, {}, {{10}}, {}, mirror);
        preload({});
        start();
        javelin->play();
        run(900);
        const auto thrown = seenNamed(ThrowWeapon::JAVELIN);
        ASSERT_EQ(thrown.size(), 1u);
        const double width = javelin->flyItem->bitmapData()->width();
        EXPECT_EQ(thrown[0]->firstAt.x, mirror ? 350 : 260);
        EXPECT_NEAR(thrown[0]->lastAt.x, mirror ? 700 + width : 650, 15);
        owner->removeChildren();
        effects->removeChildren();
    }
}

}  // namespace
