/*
 * Runs the click bounce with frames of 50 and 100 ms: the object grows to the given scale in 100
 * ms, shrinks back in another 100 ms, and only then is the callback called. While it scales, the
 * object is also moved so that a chosen point in its parent's space stays where it is.
 */
#include <gtest/gtest.h>

#include "effect/ClickScaleEffect.h"
#include "EffectTestBase.h"

namespace {

using effect::ClickScaleEffect;

class ClickScaleEffectTest : public effecttest::EffectTest {};

TEST_F(ClickScaleEffectTest, BottomCentreStaysWhileTheObjectBouncesThenCalls) {
    obj->setX(300);
    obj->setY(200);
    // The object is 100 wide and 50 high, so its bottom centre is (300 + 50, 200 + 50).
    const rt::Point bottomCentre{350, 250};  // in the parent's (the stage's) space
    std::vector<std::string> calls;
    ClickScaleEffect::startEffect(obj, bottomCentre, {1.1, 1.1},
                                  rt::Callback::of(this, "build", [&](const rt::Args& a) {
                                      calls.push_back(rt::arg<std::string>(a, 0));
                                  }),
                                  {std::string("open")});
    // Maps the local bottom centre back to the stage at whatever scale the object has.
    auto pinned = [&] {
        rt::Point p = obj->localToGlobal({50, 50});
        EXPECT_NEAR(p.x, 350, 1e-9);
        EXPECT_NEAR(p.y, 250, 1e-9);
    };
    frameAfter(50);
    EXPECT_GT(obj->scaleX(), 1);
    pinned();
    frameAfter(50);
    EXPECT_DOUBLE_EQ(obj->scaleX(), 1.1);
    EXPECT_DOUBLE_EQ(obj->scaleY(), 1.1);
    pinned();
    // The bounds grew by 10 % around the pinned point.
    rt::Rect b = obj->getBounds(stage.get());
    // At 1.1 the size is 110 by 55, so the left edge is 350 - 55 = 295 and the top 250 - 55 = 195.
    EXPECT_NEAR(b.x, 295, 1e-9);
    EXPECT_NEAR(b.width, 110, 1e-9);
    EXPECT_NEAR(b.y, 195, 1e-9);
    frameAfter(50);
    pinned();
    EXPECT_TRUE(calls.empty());
    frameAfter(50);
    EXPECT_EQ(calls, (std::vector<std::string>{"open"}));
    EXPECT_DOUBLE_EQ(obj->scaleX(), 1);
    EXPECT_NEAR(obj->x(), 300, 1e-9);
    EXPECT_NEAR(obj->y(), 200, 1e-9);
}

TEST_F(ClickScaleEffectTest, WithoutCallbackOrObject) {
    // A null object is ignored.
    ClickScaleEffect::startEffect(nullptr, {0, 0}, {2, 2});
    ClickScaleEffect::startEffect(obj, {0, 0}, {2, 2});
    frameAfter(100);
    EXPECT_DOUBLE_EQ(obj->scaleX(), 2);
    frameAfter(100);
    EXPECT_DOUBLE_EQ(obj->scaleX(), 1);
    EXPECT_FALSE(rt::Tweener::isTweening(obj));
}

}  // namespace
