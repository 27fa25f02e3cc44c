/*
 * Runs the special tweens for colour, alpha with visibility, transforms about a point, curves and
 * matrices on a fake target, and reads the target after chosen amounts of time. The fake keeps
 * plain numbers and builds its matrix from them, so no display tree is needed. A tween starts from
 * the values the target has at that moment, so in tests with several tweens each one depends on
 * where the last one ended.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FakeTweenTarget.h"
#include "platform/tween/Tweener.h"
#include "support/TestEnv.h"

namespace {

using rt::Point;
using rt::Tweener;
using rt::TweenOptions;
using tweentest::FakeTweenTarget;

class TweenPluginTest : public testsupport::RuntimeTest {
protected:
    std::shared_ptr<FakeTweenTarget> obj = std::make_shared<FakeTweenTarget>();
    // With a linear ease, 500 of 1000 ms means exactly half of the change. The default ease-out
    // would already be at 0.75.
    TweenOptions linear() { return TweenOptions().ease(rt::ease::linear); }
    // Maps a point of the object's own space into its parent's, using the current properties.
    Point apply(const Point& local) const { return obj->tweenMatrix().transform(local); }
};

TEST_F(TweenPluginTest, ColorTransformMovesEveryField) {
    rt::ColorTransform end;
    end.redMultiplier = 0;
    end.greenOffset = 100;
    end.alphaMultiplier = 0.5;
    Tweener::to(obj, 1, linear().colorTransform(end));
    frameAfter(500);
    // Each field goes its own way from the identity: 1 to 0 gives 0.5, 0 to 100 gives 50, and 1 to
    // 0.5 gives 0.75.
    EXPECT_DOUBLE_EQ(obj->color.redMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(obj->color.greenOffset, 50);
    EXPECT_DOUBLE_EQ(obj->color.alphaMultiplier, 0.75);
    frameAfter(500);
    EXPECT_EQ(obj->color, end);
}

TEST_F(TweenPluginTest, BrightnessAndTintLeaveAlphaAlone) {
    obj->color.alphaMultiplier = 0.6;
    Tweener::to(obj, 1, linear().brightness(1.5));
    frameAfter(1000);
    // Halfway to white: 0.5 c + 127.5.
    EXPECT_DOUBLE_EQ(obj->color.redMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(obj->color.blueOffset, 127.5);
    EXPECT_DOUBLE_EQ(obj->color.alphaMultiplier, 0.6);
    uint8_t r = 100, g = 100, b = 100, a = 255;
    obj->color.apply(r, g, b, a);
    // 0.5 * 100 + 127.5 = 177.5, and the fraction is cut off.
    EXPECT_EQ(r, 177);

    Tweener::to(obj, 1, linear().brightness(0.5));
    frameAfter(1000);
    // Below 1, brightness only scales towards black. The offset left by the tween before has to
    // return to 0.
    EXPECT_DOUBLE_EQ(obj->color.greenMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(obj->color.greenOffset, 0);

    // Half of the tint is mixed with half of the original: red adds 255 * 0.5 = 127.5, green 128 *
    // 0.5 = 64 and blue nothing.
    Tweener::to(obj, 1, linear().tint(0xFF8000, 0.5));
    frameAfter(1000);
    EXPECT_DOUBLE_EQ(obj->color.redMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(obj->color.redOffset, 127.5);
    EXPECT_DOUBLE_EQ(obj->color.greenOffset, 64);
    EXPECT_DOUBLE_EQ(obj->color.blueOffset, 0);
    EXPECT_DOUBLE_EQ(obj->color.alphaMultiplier, 0.6);
}

TEST_F(TweenPluginTest, AutoAlphaHidesAtZeroAndShowsOtherwise) {
    Tweener::to(obj, 1, linear().autoAlpha(0));
    frameAfter(500);
    EXPECT_DOUBLE_EQ((*obj)["alpha"], 0.5);
    // Visibility changes only when alpha reaches 0, not on the way there.
    EXPECT_EQ((*obj)["visible"], 1);
    frameAfter(500);
    EXPECT_DOUBLE_EQ((*obj)["alpha"], 0);
    EXPECT_EQ((*obj)["visible"], 0);

    obj->props["alpha"] = 1;
    // from() runs from the given value back to the current one, so alpha must be set to 1 first.
    // The object is still hidden by the tween before, and this one has to show it again.
    Tweener::from(obj, 1, linear().autoAlpha(0));
    EXPECT_EQ((*obj)["visible"], 0);  // the start state shows at once
    frameAfter(100);
    EXPECT_EQ((*obj)["visible"], 1);
    frameAfter(900);
    EXPECT_DOUBLE_EQ((*obj)["alpha"], 1);
}

TEST_F(TweenPluginTest, TransformAroundCenterKeepsTheCentreInPlace) {
    obj->width = 100;
    obj->height = 50;
    obj->props["x"] = 10;
    obj->props["y"] = 20;
    Tweener::to(obj, 1, linear().transformAroundCenter({2.0, 2.0, std::nullopt}));
    frameAfter(500);
    EXPECT_DOUBLE_EQ((*obj)["scaleX"], 1.5);
    // The content's centre in its own space. At the start it lies at (10 + 50, 20 + 25) = (60, 45)
    // in the parent and has to stay there.
    Point c = apply({50, 25});
    EXPECT_NEAR(c.x, 60, 1e-9);
    EXPECT_NEAR(c.y, 45, 1e-9);
    frameAfter(500);
    EXPECT_DOUBLE_EQ((*obj)["scaleY"], 2);
    // At scale 2 the centre is 100 by 50 away from the origin, so the origin moves to 60 - 100 =
    // -40 and 45 - 50 = -5.
    EXPECT_NEAR((*obj)["x"], -40, 1e-9);
    EXPECT_NEAR((*obj)["y"], -5, 1e-9);
}

TEST_F(TweenPluginTest, TransformAroundPointRotatesAboutThePoint) {
    obj->width = 10;
    obj->height = 10;
    const Point pivot{10, 0};  // the object's top-right corner, in the parent's space
    Tweener::to(obj, 1, linear().transformAroundPoint(pivot, {std::nullopt, std::nullopt, 90.0}));
    frameAfter(300);
    // The object starts at the origin without scale or rotation, so this local point is the pivot
    // itself and must not move during the turn.
    Point p = apply({10, 0});
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 0, 1e-9);
    frameAfter(700);
    EXPECT_DOUBLE_EQ((*obj)["rotation"], 90);
    // Turned a quarter clockwise (y down) about (10, 0): the top-left corner lies at (10, -10).
    Point tl = apply({0, 0});
    EXPECT_NEAR(tl.x, 10, 1e-9);
    EXPECT_NEAR(tl.y, -10, 1e-9);
}

TEST_F(TweenPluginTest, BezierThroughPassesEveryPoint) {
    obj->props["x"] = 0;
    obj->props["y"] = 0;
    Tweener::to(obj, 1, linear().bezierThrough({{50, 100}, {100, 0}}));
    frameAfter(250);
    EXPECT_GT((*obj)["y"], 0);  // on the curve, not on the straight line
    frameAfter(250);
    // Two points make two legs of equal time, so the first point is reached at half time.
    EXPECT_NEAR((*obj)["x"], 50, 1e-9);
    EXPECT_NEAR((*obj)["y"], 100, 1e-9);
    frameAfter(500);
    EXPECT_NEAR((*obj)["x"], 100, 1e-9);
    EXPECT_NEAR((*obj)["y"], 0, 1e-9);
    EXPECT_DOUBLE_EQ((*obj)["rotation"], 0);  // no orientation asked for
}

TEST_F(TweenPluginTest, QuadraticBezierWithOrientation) {
    // One segment from (0, 0) with control point (100, 0) to (100, 100).
    Tweener::to(obj, 1, linear().bezier({{100, 0}, {100, 100}}, true));
    frameAfter(500);
    // 0.25 a + 0.5 c + 0.25 b
    EXPECT_NEAR((*obj)["x"], 75, 1e-9);
    EXPECT_NEAR((*obj)["y"], 25, 1e-9);
    // The orientation follows the direction of travel, which here goes equally right and down.
    EXPECT_NEAR((*obj)["rotation"], 45, 1e-9);  // heading (100, 100) - (0, 0) halfway
    frameAfter(500);
    EXPECT_NEAR((*obj)["x"], 100, 1e-9);
    EXPECT_NEAR((*obj)["y"], 100, 1e-9);
    EXPECT_NEAR((*obj)["rotation"], 90, 1e-9);  // arriving straight down
}

TEST_F(TweenPluginTest, MatrixMovesEveryField) {
    obj->props["x"] = 10;
    rt::Matrix end{2, 0.5, -0.5, 3, 110, -20};
    Tweener::to(obj, 1, linear().matrix(end));
    frameAfter(500);
    // x starts at 10, so halfway to 110 is 60. The scales start at 1 and give 1.5 and 2, and the
    // rest start at 0.
    EXPECT_EQ(obj->lastMatrix, (rt::Matrix{1.5, 0.25, -0.25, 2, 60, -10}));
    frameAfter(500);
    EXPECT_EQ(obj->lastMatrix, end);
}

TEST_F(TweenPluginTest, PlainPropertyTweenTakesOverAPlugin) {
    auto a = Tweener::to(obj, 1, linear().autoAlpha(0));
    Tweener::to(obj, 1, linear().set("alpha", 0.5));
    // Both tweens drive alpha, and the later one wins at once, without a frame in between.
    // Otherwise the first could still hide the object.
    EXPECT_FALSE(a->isActive());
}

}  // namespace
