/*
 * Sends collection sparks across a container with simulated frames and checks when they appear,
 * where they end and that they are released. Each spark is an EffectPlayer that joins the
 * container when its first flight begins and leaves it at the target. The shared setup builds a
 * new stage, with the managers on it, for every test.
 */
#include "effect/CollectResourceEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "effect/EffectPlayer.h"
#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "platform/display/Stage.h"
#include "support/TestEnv.h"

using effect::CollectResourceEffect;
using effect::EffectPlayer;

namespace {

class CollectResourceEffectTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Set before any effect starts, since the spark frames are loaded from below this root.
        app().storage().setAppRoot(VELMARCH_ASSETS);
        stage = rt::Stage::create(1136, 640);
        managers::StageManager::init(stage);
        managers::HeartbeatManager::init(stage.get());
        container = std::make_shared<rt::Sprite>();
        stage->addChild(container);
    }
    // The returned pointers keep the sparks alive, so a test about their release has to drop them
    // first.
    std::vector<std::shared_ptr<EffectPlayer>> sparks() const {
        std::vector<std::shared_ptr<EffectPlayer>> out;
        for (const auto& c : container->children())
            if (auto p = std::dynamic_pointer_cast<EffectPlayer>(c)) out.push_back(p);
        return out;
    }
    rt::StagePtr stage;
    std::shared_ptr<rt::Sprite> container;
};

TEST_F(CollectResourceEffectTest, HalfCutsThenHalvesTowardsMinusInfinity) {
    // The fraction is cut first, then the half is rounded down: -75.6 becomes -75, then -37.5
    // becomes -38. Values beyond the 32-bit range stop at its limits, so 1e12 gives 2147483647
    // halved, 1073741823.
    const std::vector<std::pair<double, int32_t>> cases = {
        {-75.6, -38}, {75.6, 37}, {-1, -1}, {0.9, 0}, {100, 50}, {-100, -50}, {1e12, 1073741823}, {-1e12, -1073741824}};
    for (auto [in, out] : cases) EXPECT_EQ(CollectResourceEffect::half(in), out) << in;
}

TEST_F(CollectResourceEffectTest, UnknownEffectOrNoSparksShowNothing) {
    CollectResourceEffect::startEffect("app:/effect/fire.eff", container, 100, 100, 500, 20, 5);
    CollectResourceEffect::startEffect(CollectResourceEffect::COLLECT_GOLD_EFFECT, container, 100, 100, 500, 20, 0);
    // Five seconds of frames, so a spark with a late start would be noticed too.
    for (int i = 0; i < 50; ++i) frameAfter(100);
    EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(CollectResourceEffectTest, SparksRiseAppearOneByOneAndAllEndAtTheTarget) {
    CollectResourceEffect::startEffect(CollectResourceEffect::COLLECT_FOOD_EFFECT, container, 300, 400, 900, 30, 7);
    EXPECT_EQ(container->numChildren(), 0) << "each spark shows when its first flight begins";
    frameAfter(300);
    frameAfter(1);
    auto shown = sparks();
    ASSERT_EQ(shown.size(), 7u);
    for (const auto& s : shown) {
        EXPECT_EQ(s->scaleX(), 1.5);
        EXPECT_EQ(s->frameRate(), 10);
        EXPECT_TRUE(s->playing());
        // y grows downwards, so a rising spark is at or above its start at 400.
        EXPECT_LE(s->y(), 400);
    }
    // Landing points: where each spark is when it leaves.
    std::vector<std::weak_ptr<EffectPlayer>> watched(shown.begin(), shown.end());
    std::vector<rt::Point> last(shown.size(), rt::Point{-1, -1});
    for (size_t i = 0; i < shown.size(); ++i) {
        // A raw pointer, because a shared one captured in the spark's own listener would keep it
        // alive for ever.
        EffectPlayer* s = shown[i].get();
        s->addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "landed", [s, &last, i](rt::Event&) {
            last[i] = {s->x(), s->y()};
        });
    }
    // Gives up the test's own references. Otherwise the weak pointers could never expire.
    shown.clear();
    for (int t = 0; t < 4500; t += 33) frameAfter(33);
    EXPECT_EQ(container->numChildren(), 0);
    for (size_t i = 0; i < watched.size(); ++i) {
        EXPECT_TRUE(watched[i].expired()) << "spark " << i << " is released once it is gone";
        EXPECT_NEAR(last[i].x, 900, 1e-6);
        EXPECT_NEAR(last[i].y, 30, 1e-6);
    }
}

TEST_F(CollectResourceEffectTest, SparksWhoseFramesAreStillLoadingMoveUnseenAndShowWhenTheyArrive) {
    CollectResourceEffect::startEffect(CollectResourceEffect::COLLECT_GOLD_EFFECT, container, 300, 400, 900, 30, 1);
    std::shared_ptr<EffectPlayer> spark;
    for (int i = 0; i < 20 && !spark; ++i) {
        frameAfter(33);
        if (!sparks().empty()) spark = sparks()[0];
    }
    ASSERT_TRUE(spark);
    // Very short frames give the loading time to finish while the spark hardly moves.
    for (int i = 0; i < 20 && !spark->bitmapData(); ++i) frameAfter(1);
    EXPECT_TRUE(spark->bitmapData());
    EXPECT_GT(spark->totalFrames(), 0);
}

}  // namespace
