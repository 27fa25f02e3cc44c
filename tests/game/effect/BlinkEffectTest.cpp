/*
 * Drives BlinkEffect with frames of fixed length and reads the object's colours, alpha and running
 * tweens after them. Starting a pulse registers the object and runs a tween on it; stopping ends
 * the tween and removes the entry, which hasEffect and EFFECT_LIST show. The brightness and alpha
 * pulses share that one registration per object, so starting or stopping one also ends the other.
 * Several tests run extra frames after a stop, since a tween left behind would only show then.
 */
#include <gtest/gtest.h>

#include "effect/BlinkEffect.h"
#include "EffectTestBase.h"
#include "model/global/GameConst.h"
#include "platform/tween/Tweener.h"

namespace {

using effect::BlinkEffect;
using model::global::GameConst;

class BlinkEffectTest : public effecttest::EffectTest {};

TEST_F(BlinkEffectTest, BrightnessPulsesLinearlyForever) {
    BlinkEffect::startBlink(obj);
    frameAfter(500);
    // Brightness 1.25: 0.75 c + 63.75
    EXPECT_DOUBLE_EQ(obj->colorTransform().redMultiplier, 0.75);
    // The box has red 100: 75 + 63.75 = 138.75, shown as 138.
    EXPECT_EQ(shownRed(*obj), 138);
    frameAfter(500);
    // 0.5 * 100 + 127.5 = 177.5, shown as 177.
    EXPECT_EQ(shownRed(*obj), 177);  // halfway to white
    // A full pulse takes 2000 ms, half of it up and half of it back.
    frameAfter(1000);
    EXPECT_TRUE(obj->colorTransform().isIdentity());
    // 60000 ms are 30 whole pulses, so this lands at 500 ms into one again.
    frameAfter(60000 + 500);
    EXPECT_DOUBLE_EQ(obj->colorTransform().redMultiplier, 0.75);
    EXPECT_TRUE(BlinkEffect::hasEffect(obj.get()));
}

TEST_F(BlinkEffectTest, StartingTwiceLeavesOnePulse) {
    BlinkEffect::startBlink(obj);
    frameAfter(300);
    BlinkEffect::startBlink(obj);
    EXPECT_EQ(rt::Juggler::shared().tweensOf(obj.get()).size(), 1u);
    EXPECT_EQ(BlinkEffect::EFFECT_LIST.size(), 1u);
}

TEST_F(BlinkEffectTest, StopBlinkRestoresNeutralColours) {
    BlinkEffect::startBlink(obj);
    frameAfter(700);
    BlinkEffect::stopBlink(obj);
    EXPECT_EQ(obj->colorTransform(), GameConst::NORMAL_COLOR);
    EXPECT_FALSE(rt::Tweener::isTweening(obj));
    frameAfter(500);
    EXPECT_EQ(obj->colorTransform(), GameConst::NORMAL_COLOR);
    EXPECT_FALSE(BlinkEffect::hasEffect(obj.get()));
}

TEST_F(BlinkEffectTest, StopBlinkOfAnObjectThatNeverPulsedTouchesNothing) {
    // A colour set by someone else must survive a stop that has no pulse to end.
    rt::ColorTransform red;
    red.greenMultiplier = 0;
    obj->setColorTransform(red);
    BlinkEffect::stopBlink(obj);
    BlinkEffect::stopBlink(nullptr);
    BlinkEffect::startBlink(nullptr);
    EXPECT_EQ(obj->colorTransform(), red);
}

TEST_F(BlinkEffectTest, AlphaPulseGoesBetweenTheStartAlphaAndZero) {
    // Starts below 1 to show that the pulse returns to the object's own alpha, here 0.6, and not
    // to full opacity.
    obj->setAlpha(0.6);
    BlinkEffect::startAlpha(obj);
    frameAfter(500);
    EXPECT_NEAR(obj->alpha(), 0.3, 1e-9);
    frameAfter(500);
    EXPECT_NEAR(obj->alpha(), 0, 1e-9);
    frameAfter(1000);
    EXPECT_NEAR(obj->alpha(), 0.6, 1e-9);
    // A quarter of the way down to zero: 0.6 * 0.75 = 0.45.
    frameAfter(250);
    EXPECT_NEAR(obj->alpha(), 0.45, 1e-9);
    BlinkEffect::stopAlpha(obj);
    frameAfter(500);
    EXPECT_NEAR(obj->alpha(), 0.45, 1e-9);  // stays where the pulse left it
    EXPECT_FALSE(BlinkEffect::hasEffect(obj.get()));
}

TEST_F(BlinkEffectTest, StopBlinkAfterStartAlphaStopsTheAlphaPulse) {
    BlinkEffect::startAlpha(obj);
    frameAfter(250);
    double a = obj->alpha();
    BlinkEffect::stopBlink(obj);
    frameAfter(500);
    EXPECT_DOUBLE_EQ(obj->alpha(), a);
    EXPECT_EQ(obj->colorTransform(), GameConst::NORMAL_COLOR);
}

TEST_F(BlinkEffectTest, StartAlphaOverABlinkStopsTheBlink) {
    BlinkEffect::startBlink(obj);
    frameAfter(500);
    BlinkEffect::startAlpha(obj);
    BlinkEffect::stopAlpha(obj);
    // Whatever the colour is at this moment, it must not change any more.
    rt::ColorTransform now = obj->colorTransform();
    frameAfter(500);
    EXPECT_EQ(obj->colorTransform(), now);  // no pulse is left running unregistered
    EXPECT_FALSE(rt::Tweener::isTweening(obj));
}

TEST_F(BlinkEffectTest, BlinkOnceBrightensAndReturnsThenCalls) {
    std::vector<int> got;
    // The extra argument list {5} is what the callback receives.
    BlinkEffect::blinkOnce(obj, rt::Callback::of(this, "done", [&](const rt::Args& a) { got.push_back(rt::arg<int>(a, 0)); }),
                           {5});
    frameAfter(100);
    EXPECT_EQ(shownRed(*obj), 177);
    // On the way back and still brighter than red 100, so the callback must not have run yet.
    frameAfter(50);
    EXPECT_GT(shownRed(*obj), 100);
    EXPECT_TRUE(got.empty());
    frameAfter(50);
    EXPECT_EQ(got, (std::vector<int>{5}));
    EXPECT_TRUE(obj->colorTransform().isIdentity());
    EXPECT_FALSE(BlinkEffect::hasEffect(obj.get()));
}

TEST_F(BlinkEffectTest, BlinkOnceWithoutCallbackEndsUnchanged) {
    BlinkEffect::blinkOnce(obj);
    // Frames of 33 ms miss the turning point at 100 ms and the end at 200 ms, yet the colour must
    // end exactly neutral.
    for (int i = 0; i < 10; ++i) frameAfter(33);
    EXPECT_TRUE(obj->colorTransform().isIdentity());
    EXPECT_FALSE(rt::Tweener::isTweening(obj));
}

TEST_F(BlinkEffectTest, PulseOfADeadObjectEndsAndIsForgotten) {
    auto temp = box();
    BlinkEffect::startBlink(temp);
    // Kept only as a key for the look-up, never dereferenced after the object is gone.
    const rt::DisplayObject* raw = temp.get();
    temp.reset();
    frameAfter(100);
    EXPECT_FALSE(BlinkEffect::hasEffect(raw));
    EXPECT_EQ(rt::Juggler::shared().size(), 0u);
}

}  // namespace
