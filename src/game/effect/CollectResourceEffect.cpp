/*
 * Creates a batch of looping effect players and sends each along two chained curves, a burst away
 * from the start and a fading flight to the target. Random numbers vary the arcs, delays and
 * durations, so the sparks of one call spread out. A spark joins the container when its first
 * tween starts, and the callbacks own it until the second tween completes and takes it off its
 * parent.
 */
#include "effect/CollectResourceEffect.h"

#include <cmath>
#include <cstdint>
#include <random>

#include "effect/EffectPlayer.h"
#include "platform/RandomSeed.h"
#include "platform/tween/Tweener.h"

namespace effect {

namespace {
double random01() {
    static std::mt19937 engine{rt::randomSeed()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

// The path is compared in full, so the file must be spelled exactly like one of the four
// constants.
bool isCollectEffect(const std::string& file) {
    for (const char* known : {CollectResourceEffect::COLLECT_GOLD_EFFECT, CollectResourceEffect::COLLECT_FOOD_EFFECT,
                              CollectResourceEffect::COLLECT_STONE_EFFECT, CollectResourceEffect::COLLECT_DIAMOND_EFFECT})
        if (file == known) return true;
    return false;
}

// Puts the spark on top of the container; the callback holds the spark, since tweens hold their
// targets weakly.
rt::Callback addOnTop(const std::shared_ptr<EffectPlayer>& spark, const std::weak_ptr<rt::DisplayObjectContainer>& to) {
    return rt::Callback::anonymous([spark, to] {
        if (auto c = to.lock()) c->addChild(spark);
    });
}
}  // namespace

int32_t CollectResourceEffect::half(double v) {
    double cut = std::trunc(v);
    // The negated comparison is true for NaN, which would otherwise reach the integer cast, where
    // it is undefined.
    if (!(cut >= INT32_MIN)) cut = INT32_MIN;  // also NaN
    if (cut > INT32_MAX) cut = INT32_MAX;
    return static_cast<int32_t>(cut) >> 1;
}

void CollectResourceEffect::startEffect(const std::string& effectFile,
                                        const std::shared_ptr<rt::DisplayObjectContainer>& container, double startX,
                                        double startY, double targetX, double targetY, int count) {
    if (!isCollectEffect(effectFile) || !container) return;
    std::weak_ptr<rt::DisplayObjectContainer> to = container;
    for (int i = 0; i < count; ++i) {
        auto spark = std::make_shared<EffectPlayer>();
        spark->setFrameRate(SPARK_FRAME_RATE);
        spark->setX(startX);
        spark->setY(startY);
        spark->setScaleX(SPARK_SCALE);
        spark->setScaleY(SPARK_SCALE);
        spark->setEffectFile(effectFile);
        spark->play();

        // With random values of 0.25 rise is 75 and shift is -50, so burst1 lies 25 left and 37 up
        // from the start, and burst2 50 left and 75 up.
        const double rise = 50 + 100 * random01();
        const double shift = 200 * random01() - 100;
        const rt::Point burst1{startX + half(shift), startY - half(rise)};
        const rt::Point burst2{startX + shift, startY - rise};
        // From (100, 400) to (301, 100) the middle is (200, 250), since half(201) drops the
        // fraction.
        const rt::Point middle{startX + half(targetX - startX), startY - half(startY - targetY)};
        const rt::Point target{targetX, targetY};
        const double secondTime = 0.5 + 2.3 * random01();
        const double secondDelay = 0.3 * random01();

        // Capturing the spark by shared pointer keeps it alive between the two tweens. Counting
        // delays, a spark takes between 1 and about 4.2 seconds in all.
        auto secondFlight = rt::Callback::anonymous([spark, to, middle, target, secondTime, secondDelay] {
            auto done = rt::Callback::anonymous([spark] {
                spark->stop();
                if (auto* p = spark->parent()) p->removeChild(spark.get());
            });
            rt::Tweener::to(spark, secondTime,
                            rt::TweenOptions()
                                .delay(secondDelay)
                                .bezierThrough({middle, target})
                                .set("alpha", 0)
                                .onStart(addOnTop(spark, to))
                                .onComplete(done));
        });
        rt::Tweener::to(spark, 0.5 + 0.3 * random01(),
                        rt::TweenOptions()
                            .delay(0.3 * random01())
                            .bezierThrough({burst1, burst2})
                            .set("alpha", 1)
                            .onStart(addOnTop(spark, to))
                            .onComplete(secondFlight));
    }
}

}  // namespace effect
