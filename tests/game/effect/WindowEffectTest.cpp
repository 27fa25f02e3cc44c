/*
 * Checks how WindowEffect fades a window in when it joins a parent and out before it leaves. Each
 * fade lasts 300 ms on the fake clock, so a step of 150 ms lands exactly on the middle and alpha
 * can be compared without tolerance. The tests also cover a window that is already a child, has no
 * parent or is removed halfway.
 */
#include <gtest/gtest.h>

#include "EffectTestBase.h"
#include "effect/WindowEffect.h"

namespace {

using effect::WindowEffect;

class WindowEffectTest : public effecttest::EffectTest {};

TEST_F(WindowEffectTest, OpenAddsAndFadesInFromHidden) {
    auto win = box();
    win->setAlpha(0.3);
    WindowEffect::open(win, stage);
    EXPECT_EQ(win->parent(), stage.get());
    // The earlier alpha of 0.3 is dropped: the fade starts from 0.
    EXPECT_DOUBLE_EQ(win->alpha(), 0);
    EXPECT_FALSE(win->visible());
    frameAfter(150);
    EXPECT_TRUE(win->visible());
    EXPECT_DOUBLE_EQ(win->alpha(), 0.75);  // quadratic ease-out halfway
    frameAfter(150);
    EXPECT_DOUBLE_EQ(win->alpha(), 1);
    EXPECT_TRUE(win->visible());
}

TEST_F(WindowEffectTest, OpenOfAChildNeitherReAddsNorFades) {
    auto other = box();
    stage->addChild(other);
    obj->setAlpha(0.4);
    WindowEffect::open(obj, stage);
    // Adding obj again would move it behind other, to index 1.
    EXPECT_EQ(stage->getChildIndex(obj.get()), 0);
    EXPECT_DOUBLE_EQ(obj->alpha(), 0.4);
    EXPECT_FALSE(rt::Tweener::isTweening(obj));
}

TEST_F(WindowEffectTest, CloseFadesOutThenRemoves) {
    WindowEffect::close(obj);
    frameAfter(150);
    EXPECT_EQ(obj->parent(), stage.get());
    // The same ease-out downwards: 1 - 0.75.
    EXPECT_DOUBLE_EQ(obj->alpha(), 0.25);
    frameAfter(150);
    EXPECT_EQ(obj->parent(), nullptr);
    EXPECT_DOUBLE_EQ(obj->alpha(), 0);
    EXPECT_FALSE(obj->visible());
}

TEST_F(WindowEffectTest, CloseOfAnObjectRemovedMeanwhileOrWithoutParent) {
    auto lone = box();
    WindowEffect::close(lone);
    EXPECT_FALSE(rt::Tweener::isTweening(lone));

    WindowEffect::close(obj);
    stage->removeChild(obj.get());
    // The fade runs to its end although the parent is already gone.
    frameAfter(300);
    EXPECT_EQ(obj->parent(), nullptr);
}

TEST_F(WindowEffectTest, CloseDuringOpenTakesOverTheFade) {
    auto win = box();
    WindowEffect::open(win, stage);
    frameAfter(150);
    // Starts at alpha 0.75 with the opening fade unfinished, which must not bring the window back.
    WindowEffect::close(win);
    frameAfter(300);
    EXPECT_EQ(win->parent(), nullptr);
    EXPECT_DOUBLE_EQ(win->alpha(), 0);
}

}  // namespace
