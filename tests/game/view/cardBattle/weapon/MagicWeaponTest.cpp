/*
 * Plays magic weapons against a simulated clock and checks when and where their effects appear,
 * which cards and slots take damage, and which callback closes the attack. A test arms a weapon
 * with targets, slots, damage and dying flags, preloads effect files, calls start() to set the
 * zero of the recorded times, then play() and run(ms). Expected times build on whole-millisecond
 * frame intervals: 83 ms at 12 frames per second, 41 ms at 24. The assertions read the fixture's
 * event log through times() and details(), and its record of displayed objects through seen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "effect/EffectPlayer.h"
#include "enum/AttackEffectTypeEnum.h"
#include "support/WeaponFixture.h"
#include "view/cardBattle/weapon/MagicWeapon.h"

using enums::AttackEffectTypeEnum;
using view::cardBattle::weapon::MagicWeapon;

namespace {

// A card's centre lies 52 right of and 65 below its point, and the expected places rest on that:
// card(600, 100) is struck at (652, 165). Moving the caster in SetUp changes the start, length and
// angle of the first lightning.
class MagicWeaponTest : public testsupport::WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        // The caster's point is (200, 150); its centre (252, 215).
        owner->setX(200);
        owner->setY(150);
    }
    static bool near(rt::Point a, rt::Point b) { return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6; }
};

TEST_F(MagicWeaponTest, ChainLightningHopsFromTargetToTargetAndEndsWhenNoneIsLeft) {
    // The targets cover three outcomes of a hit: a live card on the ground, a card flagged as
    // dying, and a card off the ground (the false), which is struck at its slot instead.
    auto first = card(600, 100), dying = card(700, 300), away = card(650, 450, false);
    auto s0 = slot(950, 20), s1 = slot(950, 130), s2 = slot(900, 400);
    // Damage and dying flags match the targets by index, so 10, 20 and 30 go to first, dying and
    // away.
    auto w = arm<MagicWeapon>(AttackEffectTypeEnum::CHAIN_LIGHTNING_SKILL, {first, dying, away}, {s0, s1, s2},
                              {{10}, {20}, {30}}, {false, true, false}, false, false);
    preload({MagicWeapon::LIGHTNING, MagicWeapon::LIGHTNING_EXPLODE});
    start();
    w->play();
    run(1100);
    // Index 6 of the cast at 12 frames per second, then index 2 of each explosion.
    const std::vector<rt::Point> ends{{652, 165}, {752, 365}, {950, 450}};
    const auto lightnings = seenNamed("holder " + std::string(MagicWeapon::LIGHTNING));
    const auto explosions = seenNamed(MagicWeapon::LIGHTNING_EXPLODE);
    ASSERT_EQ(lightnings.size(), 3u);
    ASSERT_EQ(explosions.size(), 3u);
    rt::Point from{252, 215};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The hops start at 6 x 83 = 498 ms, then 2 x 83 = 166 ms apart: 498, 664 and 830.
        EXPECT_EQ(lightnings[i]->first, 498 + 166 * static_cast<int32_t>(i));
        EXPECT_EQ(explosions[i]->first, lightnings[i]->first);
        EXPECT_TRUE(near(lightnings[i]->firstAt, from)) << "starts where the previous one ended";
        EXPECT_TRUE(near(explosions[i]->firstAt, ends[i]));
        const double dx = ends[i].x - from.x, dy = ends[i].y - from.y;
        // The lightning is stretched by distance / 155 and turned towards its target. For the
        // first hop dx = 400 and dy = -50, so the distance is about 403.1, the scale about 2.60
        // and the angle about -7.1 degrees.
        EXPECT_NEAR(lightnings[i]->scaleX, std::hypot(dx, dy) / 155, 1e-9);
        EXPECT_NEAR(lightnings[i]->firstRotation, std::atan2(dy, dx) * 180 / M_PI, 1e-9);
        from = ends[i];
    }
    // Three explosions, and the code's hit sound of each card hit on the ground.
    EXPECT_EQ(times("sound").size(), 5u);
    for (const auto& s : details("sound")) EXPECT_NE(s.find("skill/Lightning"), std::string::npos) << s;
    // Each hop's hit 0.15 s after its lightning: the two on the ground take it on their cards.
    const auto hits = times("hit");
    ASSERT_EQ(hits.size(), 2u) << "the third target is off the ground";
    EXPECT_EQ(details("hit")[0], "card0");
    EXPECT_EQ(details("hit")[1], "card1");
    EXPECT_NEAR(hits[0], 648, 2);
    EXPECT_NEAR(hits[1], 814, 2);
    EXPECT_EQ(times("end"), (std::vector<int32_t>{996}));
    EXPECT_TRUE(times("hurt").empty());
    EXPECT_TRUE(dying->isDead);
    EXPECT_FALSE(first->isDead);
    // Slots start at 1000 life, so the first loses its 10 here and the third its 30 below.
    EXPECT_EQ(s0->lifeCount(), 990);
    EXPECT_EQ(s1->lifeCount(), 1000) << "a dying target's slot is redrawn, not lowered";
    EXPECT_EQ(s2->lifeCount(), 970);
    EXPECT_TRUE(w->targets.empty()) << "the chain consumes its targets";
    bool numberAtSlot = false;
    // The third lightning starts at 830 ms and its hit follows 150 ms later, at 980. No card
    // reports that hit, so the number itself is looked for.
    for (const auto& s : seen)
        numberAtSlot = numberAtSlot || (s.inLayer && s.name == "other" && std::abs(s.first - 980) <= 2);
    EXPECT_TRUE(numberAtSlot) << "the third hit's number in the effect layer";
}

TEST_F(MagicWeaponTest, ChainLightningWithoutTargetsEndsAtIndexSixOfTheCast) {
    auto w = arm<MagicWeapon>(AttackEffectTypeEnum::CHAIN_LIGHTNING_SKILL, {}, {}, {}, {}, false, false);
    preload({});
    start();
    w->play();
    // The run goes on after the end at 498 ms, which gives the cast time to finish and remove
    // itself before the children are counted.
    run(1100);
    EXPECT_EQ(times("end"), (std::vector<int32_t>{498}));
    EXPECT_TRUE(seenNamed(MagicWeapon::LIGHTNING_EXPLODE).empty());
    EXPECT_EQ(w->numChildren(), 0) << "the cast removed itself";
}

// Per-target effects 0.2 s apart from the cast's completion, the end 1 + 0.2 n s after it.
TEST_F(MagicWeaponTest, AreaSkillsStrikeEachTargetInTurn) {
    struct Case {
        int32_t code;
        const char* file;
        int32_t completion;  // 12 frames at the cast's rate
    };
    const std::vector<Case> cases{
        {AttackEffectTypeEnum::SKILL_HURRICANE, "app:/effect/hurricane.eff", 996},
        {AttackEffectTypeEnum::SKILL_CONDEMN, "app:/effect/condemn.eff", 492},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Both cases share one fixture: emptying the lists here and removing the children at the
        // bottom of the loop keeps the first case out of the second.
        cards.clear();
        slots.clear();
        std::vector<CardPtr> targets{card(600, 20), card(620, 150), card(640, 280), card(660, 410, false)};
        std::vector<SlotPtr> targetSlots{slot(950, 20), slot(950, 130), slot(950, 240), slot(950, 350)};
        auto w = arm<MagicWeapon>(c.code, targets, targetSlots, {{10}, {20}, {30}, {40}}, {false, true, false, false}, false, false);
        preload({c.file});
        start();
        w->play();
        // Four targets put the end 1000 + 4 x 200 = 1800 ms after completion; the last 100 ms
        // would reveal a second end.
        run(c.completion + 1900);
        const auto effectsSeen = seenNamed(c.file);
        ASSERT_EQ(effectsSeen.size(), 4u);
        // The fourth target is off the ground, so its effect lands at its slot with an offset of
        // (40, 40): (950, 350) becomes (990, 390).
        const std::vector<rt::Point> places{{652, 85}, {672, 215}, {692, 345}, {990, 390}};
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(effectsSeen[i]->first, c.completion + 200 * static_cast<int32_t>(i), 2);
            EXPECT_TRUE(near(effectsSeen[i]->firstAt, places[i]));
            EXPECT_EQ(effectsSeen[i]->scaleX, 2);
        }
        const auto hits = times("hit");
        ASSERT_EQ(hits.size(), 3u) << "the three cards on the ground";
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(hits[i], c.completion + 200 * static_cast<int32_t>(i), 2);
        ASSERT_EQ(times("end").size(), 1u);
        EXPECT_NEAR(times("end")[0], c.completion + 1800, 2);
        EXPECT_TRUE(targets[1]->isDead);
        EXPECT_EQ(targetSlots[0]->lifeCount(), 990);
        EXPECT_EQ(targetSlots[1]->lifeCount(), 1000);
        EXPECT_EQ(targetSlots[2]->lifeCount(), 970);
        EXPECT_EQ(targetSlots[3]->lifeCount(), 960);
        owner->removeChildren();
        effects->removeChildren();
    }
}

TEST_F(MagicWeaponTest, SpreadBuffsMarkEveryTargetSilentlyAndChangeNoLife) {
    struct Case {
        int32_t code;
        const char* file;
        double scale;
    };
    for (const auto& c : {Case{AttackEffectTypeEnum::SKILL_BLESSING, "app:/effect/blessing.eff", 1},
                          Case{AttackEffectTypeEnum::BUFF_SKILL_PUNISHMENT, "app:/effect/punishment.eff", 2}}) {
        SCOPED_TRACE(c.file);
        cards.clear();
        slots.clear();
        std::vector<CardPtr> targets{card(600.5, 20.25), card(660, 410, false)};
        std::vector<SlotPtr> targetSlots{slot(950, 20), slot(950, 350)};
        // Damage is armed as for the attacks above, so slots still at 1000 show that these codes
        // leave it unused.
        auto w = arm<MagicWeapon>(c.code, targets, targetSlots, {{10}, {20}}, {false, false}, false, false);
        preload({c.file});
        start();
        w->play();
        run(2000);
        const auto marks = seenNamed(c.file);
        ASSERT_EQ(marks.size(), 2u);
        // Marks use other offsets than strikes and end on whole numbers: the card at (600.5,
        // 20.25) gives (626, 52), the slot at (950, 350) gives (1025, 410).
        EXPECT_TRUE(near(marks[0]->firstAt, {626, 52}));
        EXPECT_TRUE(near(marks[1]->firstAt, {1025, 410}));
        EXPECT_NEAR(marks[1]->first, 492 + 200, 2);
        EXPECT_EQ(marks[0]->scaleX, c.scale);
        EXPECT_TRUE(times("hit").empty());
        EXPECT_TRUE(times("sound").empty());
        EXPECT_EQ(targetSlots[0]->lifeCount(), 1000);
        EXPECT_EQ(targetSlots[1]->lifeCount(), 1000);
        ASSERT_EQ(times("end").size(), 1u);
        EXPECT_NEAR(times("end")[0], 492 + 1400, 2);
        owner->removeChildren();
        effects->removeChildren();
    }
}

TEST_F(MagicWeaponTest, MagicStrikeCallsTheHurtCallbackItHoldsWhenTheCastEnds) {
    auto w = arm<MagicWeapon>(AttackEffectTypeEnum::MAGIC_SKILL, {card(600, 100)}, {}, {{10}});
    w->setOnComplete(endRecorder());
    EXPECT_FALSE(w->onComplete()) << "writing is ignored";
    preload({MagicWeapon::CAST_MAGIC});
    start();
    w->play();
    run(300);
    // Replaced 300 ms into the cast: the 2 recorded below shows that the arguments are read when
    // the callback fires, not when the weapon was armed.
    w->onHurtParams = rt::Args{2};
    run(1000);
    // The cast: 12 frames at 20; the strike effect: 12 more.
    EXPECT_EQ(times("hurt"), (std::vector<int32_t>{1200}));
    EXPECT_EQ(details("hurt"), (std::vector<std::string>{"2"}));
    EXPECT_TRUE(times("end").empty());
    EXPECT_EQ(w->numChildren(), 0) << "the strike effect removed itself";
}

TEST_F(MagicWeaponTest, BuffCastsEndWithTheirCast) {
    for (int32_t code : {AttackEffectTypeEnum::BUFF_SKILL_ABSOLUTEDEFENSE, AttackEffectTypeEnum::BUFF_SKILL_SPEECH,
                         AttackEffectTypeEnum::BUFF_SKILL_MIRROROFWISDOM}) {
        SCOPED_TRACE(code);
        auto w = arm<MagicWeapon>(code, {card(600, 100)}, {}, {{10}});
        preload({});
        start();
        w->play();
        run(700);
        // A hurt callback is armed here as for the magic strike, but these codes close with the
        // end callback, after 12 x 41 = 492 ms.
        EXPECT_EQ(times("end"), (std::vector<int32_t>{492}));
        EXPECT_TRUE(times("hurt").empty());
        EXPECT_EQ(w->numChildren(), 0);
        owner->removeChildren();
    }
}

}  // namespace
