#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "effect/EffectPlayer.h"
#include "enum/AttackEffectTypeEnum.h"
#include "exception/InheritError.h"
#include "platform/tween/Tweener.h"
#include "support/WeaponFixture.h"
#include "view/cardBattle/weapon/ChargeWeapon.h"
#include "view/cardBattle/weapon/MeleeWeapon.h"

using enums::AttackEffectTypeEnum;
using view::cardBattle::weapon::ChargeWeapon;
using view::cardBattle::weapon::MeleeWeapon;
using view::cardBattle::weapon::WeaponBase;

namespace {

class MeleeChargeWeaponTest : public testsupport::WeaponTest {};

TEST_F(MeleeChargeWeaponTest, TheBaseRefusesATypeAndHandsItsPropertiesToItsEffect) {
    auto base = std::make_shared<WeaponBase>();
    try {
        base->setType(AttackEffectTypeEnum::MELEE_ATTACK_SWORD);
        FAIL() << "no InheritError";
    } catch (const exception::InheritError& e) {
        EXPECT_EQ(e.errorID(), static_cast<int>(exception::InheritError::TYPE * 10000 + exception::InheritError::MUST_OVERRIDE));
        EXPECT_STREQ(e.what(), "function must be override");
    }
    EXPECT_EQ(base->type(), AttackEffectTypeEnum::MELEE_ATTACK_SWORD) << "the code is stored before the refusal";
    EXPECT_FALSE(base->mouseEnabled());
    EXPECT_FALSE(base->mouseChildren());
    ASSERT_EQ(base->numChildren(), 1);
    EXPECT_EQ(base->getChildAt(0), base->effectPlayer());
    base->setMirrorX(52);
    base->setIsMirror(true);
    EXPECT_EQ(base->effectPlayer()->mirrorX(), 52);
    EXPECT_TRUE(base->effectPlayer()->isMirror());
    auto done = endRecorder();
    base->setOnComplete(done);
    base->setOnCompleteParams(rt::Args{7});
    EXPECT_TRUE(base->effectPlayer()->onComplete.sameAs(done));
    EXPECT_EQ(base->effectPlayer()->maxLoop(), 1);
}

// The hurt and end callbacks of one play against the figures of the frame timing: a frame script
// at index i runs i render intervals of int(1000 / rate) ms after the start.
TEST_F(MeleeChargeWeaponTest, MeleeHitsAndEndsOnTheirFrames) {
    struct Case {
        const char* name;
        int32_t code;
        bool withHurt;
        std::vector<int32_t> hurts;
        std::vector<int32_t> ends;
    };
    const std::vector<Case> cases{
        // 6 x 41; an end callback set on an ordinary code is never called.
        {"sword", AttackEffectTypeEnum::MELEE_ATTACK_SWORD, true, {246}, {}},
        {"bear claws", AttackEffectTypeEnum::MELEE_ATTACK_BEAR3, true, {246}, {}},
        {"no hurt callback", AttackEffectTypeEnum::MELEE_ATTACK_AXE, false, {}, {}},
        // Three loops of 12 frames at 30: index 4 of each, the end after the third.
        {"two-handed axe", AttackEffectTypeEnum::MELEE_DUAL_WIELD_AXE, true, {132, 528, 924}, {1188}},
        // 4 x 41 + 2 x 200 + 2 x 33, then three frames at 12 and the completion.
        {"fire hammer", AttackEffectTypeEnum::MELEE_SKILL_FIREHAMMER, true, {630}, {962}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = arm<MeleeWeapon>(c.code, {card(600, 200)}, {}, {{10}}, {}, false, c.withHurt);
        preload({});
        start();
        w->playAttack();
        run(1400);
        EXPECT_EQ(times("hurt"), c.hurts);
        EXPECT_EQ(times("end"), c.ends);
        EXPECT_FALSE(w->effectPlayer()->playing());
        owner->removeChildren();
    }
}

TEST_F(MeleeChargeWeaponTest, TwoHandedAxeKeepsTheHurtArgumentsItHadWhenItsCodeWasSet) {
    auto w = std::make_shared<MeleeWeapon>();
    w->onHurt = hurtRecorder();
    w->onHurtParams = rt::Args{1};
    w->targets = {card(600, 200)};
    w->effectContainer = effects;
    w->setType(AttackEffectTypeEnum::MELEE_DUAL_WIELD_AXE);
    w->onHurtParams = rt::Args{4};
    w->onHurt = {};
    owner->addChild(w);
    weapon = w;
    preload({});
    start();
    w->playAttack();
    run(1300);
    EXPECT_EQ(details("hurt"), (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_EQ(w->effectPlayer()->currentFrame(), 1) << "back to frame 1";
}

TEST_F(MeleeChargeWeaponTest, FireHammerHidesItsFireballDuringTheSwingOnItsSide) {
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "enemy side" : "own side");
        auto w = arm<MeleeWeapon>(AttackEffectTypeEnum::MELEE_SKILL_FIREHAMMER, {card(600, 200)}, {}, {{10}}, {}, mirror);
        preload({MeleeWeapon::FIREBALL_EFFECT});
        ASSERT_TRUE(w->skillFireBall);
        EXPECT_EQ(w->skillFireBall->x(), mirror ? -80 : 65);
        EXPECT_EQ(w->skillFireBall->y(), -85);
        EXPECT_TRUE(w->skillFireBall->playing());
        // The ball turns with its side: flipped about the card's middle on the enemy side.
        EXPECT_EQ(w->skillFireBall->isMirror(), mirror);
        EXPECT_EQ(w->skillFireBall->mirrorX(), 52);
        EXPECT_EQ(w->skillFireBall->scaleX() < 0, mirror);
        start();
        w->playAttack();
        run(45);
        EXPECT_FALSE(w->skillFireBall->visible()) << "hidden at index 1";
        run(1000);
        EXPECT_TRUE(w->skillFireBall->visible());
        EXPECT_EQ(w->effectPlayer()->currentFrame(), 1);
        owner->removeChildren();
    }
}

// The same frame of the fireball on both sides: on the enemy side it is the own side's picture
// flipped about x 52 of its place, so its left edge lies as far left of 104 as the own side's right
// edge lies right of 0, each measured from the ball's x.
TEST_F(MeleeChargeWeaponTest, FireHammerFireballIsTheMirrorImageOnTheEnemySide) {
    rt::Rect drawn[2];
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "enemy side" : "own side");
        auto w = arm<MeleeWeapon>(AttackEffectTypeEnum::MELEE_SKILL_FIREHAMMER, {card(600, 200)}, {}, {{10}}, {}, mirror);
        preload({MeleeWeapon::FIREBALL_EFFECT});
        ASSERT_TRUE(w->skillFireBall && w->skillFireBall->bitmapData());
        ASSERT_EQ(w->skillFireBall->currentFrame(), 1);
        drawn[mirror] = w->skillFireBall->getBounds(w.get());
        owner->removeChildren();
    }
    ASSERT_GT(drawn[0].width, 0);
    EXPECT_DOUBLE_EQ(drawn[1].width, drawn[0].width);
    EXPECT_DOUBLE_EQ(drawn[1].y, drawn[0].y);
    EXPECT_DOUBLE_EQ(drawn[1].x - -80, 104 - (drawn[0].x + drawn[0].width - 65));
}

// Wind-up, then the strike file from frame 1 at the wind-up's rate; the strike's end brings the
// wind-up back without scripts, so a further play is the plain wind-up.
TEST_F(MeleeChargeWeaponTest, WindUpSkillsStrikeOnTheirOwnFileAndComeBackToTheWindUp) {
    struct Case {
        int32_t code;
        const char* windUp;
        const char* strike;
        int32_t hurtAfterStrike;
        int32_t strikeEnd;
    };
    const std::vector<Case> cases{
        // 66 + 2 x 200 + 2 x 33; then six frames at 12 and the completion.
        {AttackEffectTypeEnum::MELEE_SKILL_FIREAXE, "app:/effect/fireAxeReady.eff", MeleeWeapon::FIRE_AXE_STRIKE, 532, 1113},
        // 66 + 100 + 5 x 33; then four frames at 12 and the completion.
        {AttackEffectTypeEnum::MELEE_SKILL_MAGIC_BLADE, "app:/effect/magicBladeReady.eff", MeleeWeapon::MAGIC_BLADE_STRIKE, 331, 746},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windUp);
        auto w = arm<MeleeWeapon>(c.code, {card(600, 200)}, {}, {{10}});
        preload({c.strike});
        start();
        w->play();
        run(800);
        EXPECT_EQ(times("end"), (std::vector<int32_t>{792})) << "12 frames at 15";
        EXPECT_TRUE(times("hurt").empty());
        EXPECT_EQ(w->effectPlayer()->effectFile(), c.windUp);
        EXPECT_EQ(w->effectPlayer()->currentFrame(), 1);

        start();
        w->playAttack();
        EXPECT_EQ(w->effectPlayer()->effectFile(), c.strike);
        run(1200);
        EXPECT_EQ(times("hurt"), (std::vector<int32_t>{c.hurtAfterStrike}));
        EXPECT_EQ(times("end"), (std::vector<int32_t>{c.strikeEnd}));
        EXPECT_EQ(w->effectPlayer()->effectFile(), c.windUp);

        // Again the plain wind-up, at the rate of 12 that the strike's hit left.
        start();
        w->play();
        run(1100);
        EXPECT_TRUE(times("hurt").empty()) << "no scripts left";
        EXPECT_EQ(times("end"), (std::vector<int32_t>{996}));
        owner->removeChildren();
    }
}

TEST_F(MeleeChargeWeaponTest, BloodAxeHitsAfterItsFourCutMarksHaveFaded) {
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "enemy side" : "own side");
        auto w = arm<MeleeWeapon>(AttackEffectTypeEnum::MELEE_SKILL_BLOODAXE, {card(600, 200)}, {}, {{10}}, {}, mirror);
        preload({MeleeWeapon::BLOOD_AXE_STRIKE});
        start();
        w->playAttack();
        // Index 7 of the strike: 66 + 2 x 200 + 4 x 33.
        run(599);
        const auto marks = seenNamed("CutHit");
        ASSERT_EQ(marks.size(), 4u);
        for (const auto* m : marks) EXPECT_EQ(m->first, 598);
        EXPECT_FALSE(w->effectPlayer()->playing()) << "the strike waits for the marks";
        const double base = mirror ? -90 : 120;
        for (size_t i = 0; i < w->cutHits.size(); ++i) {
            const auto& mark = w->cutHits[i];
            ASSERT_TRUE(mark);
            const rt::Point p = mark->matrix().transform({72, 84});
            EXPECT_NEAR(p.x, base, 1e-6);
            EXPECT_NEAR(p.y, 70, 1e-6);
            // The first mark's stretch has begun; the others wait 0.2 s each.
            if (i > 0) {
                EXPECT_NEAR(std::hypot(mark->matrix().a, mark->matrix().b), 0.5, 1e-9);
            }
        }
        EXPECT_EQ(w->cutHits[0]->bitmapData(), w->cutHits[3]->bitmapData()) << "one picture";
        run(1100);
        ASSERT_EQ(times("hurt").size(), 1u);
        EXPECT_NEAR(times("hurt")[0], 598 + 1050, 2);
        for (const auto* m : seenNamed("CutHit")) EXPECT_FALSE(m->object.lock() && m->object.lock()->parent());
        EXPECT_TRUE(w->effectPlayer()->playing()) << "the strike plays on";
        EXPECT_EQ(w->effectPlayer()->frameRate(), 5);
        owner->removeChildren();
    }
}

TEST_F(MeleeChargeWeaponTest, ChargeEndsAfterItsEffectUnlessItLoopsThroughTheRun) {
    struct Case {
        int32_t code;
        std::vector<int32_t> ends;
        bool effectAfterStop;
    };
    const std::vector<Case> cases{
        {AttackEffectTypeEnum::CHARGE_ATTACK_SPEAR1, {492}, true},
        {AttackEffectTypeEnum::BEAR_CHARGE, {}, false},
        {AttackEffectTypeEnum::LEOPARD_CHARGE, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto w = arm<ChargeWeapon>(c.code, {card(600, 200)}, {}, {{10}});
        preload({ChargeWeapon::DUST_EFFECT});
        w->stopCharge();
        EXPECT_EQ(w->effectPlayer()->parent() == w.get(), c.effectAfterStop) << "stop without a start";
        if (!c.effectAfterStop) w->addChild(w->effectPlayer());
        start();
        w->play();
        w->startCharge();
        run(1000);
        EXPECT_EQ(times("end"), c.ends);
        EXPECT_TRUE(times("hurt").empty());
        ASSERT_TRUE(w->dustEffect);
        EXPECT_EQ(w->dustEffect->parent(), w.get());
        EXPECT_TRUE(w->dustEffect->playing());
        EXPECT_EQ(w->dustEffect->frameRate(), 12);
        EXPECT_EQ(w->effectPlayer()->playing(), !c.effectAfterStop);
        w->stopCharge();
        EXPECT_FALSE(w->dustEffect);
        EXPECT_EQ(w->effectPlayer()->parent() == w.get(), c.effectAfterStop);
        owner->removeChildren();
    }
}

TEST_F(MeleeChargeWeaponTest, MeteorHammerSpinsFiveTurnsOverItsSide) {
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "enemy side" : "own side");
        auto w = arm<ChargeWeapon>(AttackEffectTypeEnum::CHARGE_ATTACK_METEORHAMMER, {card(600, 200)}, {}, {{10}}, {}, mirror);
        preload({ChargeWeapon::DUST_EFFECT});
        w->startCharge();
        ASSERT_TRUE(w->meteorHammer);
        EXPECT_EQ(w->meteorHammer->x(), mirror ? -10 : 90);
        EXPECT_EQ(w->meteorHammer->y(), 60);
        EXPECT_EQ(w->dustEffect->isMirror(), mirror);
        EXPECT_EQ(w->dustEffect->mirrorX(), 52);
        const double sign = mirror ? -1 : 1;
        const double pivotX = (mirror ? -10 : 90) + std::floor(w->meteorHammer->width() / 2);
        // Rotations read back within one turn: 75 ms of 1.5 s at constant speed are 90 degrees.
        run(75);
        EXPECT_NEAR(w->meteorHammer->rotation(), sign * 90, 2) << "the turning way";
        run(1500);
        EXPECT_NEAR(std::remainder(w->meteorHammer->rotation(), 360), 0, 1e-6);
        EXPECT_FALSE(rt::Tweener::isTweening(w->meteorHammer));
        // The pivot (x + half the width, y) stayed where it was.
        const rt::Point pivot = w->meteorHammer->matrix().transform({pivotX - (mirror ? -10 : 90), 0});
        EXPECT_NEAR(pivot.x, pivotX, 1e-6);
        EXPECT_NEAR(pivot.y, 60, 1e-6);
        EXPECT_EQ(w->meteorHammer->parent(), w.get());
        owner->removeChildren();
    }
}

}  // namespace
