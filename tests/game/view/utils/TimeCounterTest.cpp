/*
 * Runs a count-down picture against the fixture's clock and checks its seconds left, its digits
 * and whether its timer is active. The counter ticks while it is on the stage with time left and a
 * speed above zero. Leaving the stage stops the timer, and coming back subtracts the seconds
 * missed, so the order of setTime, addChild and clock moves matters in these tests.
 */
#include "view/utils/TimeCounter.h"

#include <gtest/gtest.h>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "support/UiFixture.h"

namespace {

using com::mirastel::components::core::create;
using view::utils::TimeCounter;

class TimeCounterTest : public testsupport::UiTest {
protected:
    std::shared_ptr<TimeCounter> counter = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        counter = create<TimeCounter>();
    }
    // Whether the picture is the digits of `text`.
    bool shows(const std::string& text) {
        auto want = com::mirastel::utils::BitmapNumeric::generate(text);
        auto& got = counter->bitmapData();
        // A missing picture on either side is a mismatch. Sizes are compared first so that the
        // loops stay inside both bitmaps.
        if (!want || !got || want->width() != got->width() || want->height() != got->height()) return false;
        for (int y = 0; y < want->height(); ++y)
            for (int x = 0; x < want->width(); ++x)
                if (want->getPixel32(x, y) != got->getPixel32(x, y)) return false;
        return true;
    }
};

TEST_F(TimeCounterTest, CountsDownOnTheStage) {
    stage->addChild(counter);
    counter->setTime(3725);
    // 3725 = 1 * 3600 + 2 * 60 + 5.
    EXPECT_TRUE(shows("01:02:05"));
    runFor(1000);
    EXPECT_EQ(counter->time(), 3724);
    EXPECT_TRUE(shows("01:02:04"));
    counter->setTime(-5);
    EXPECT_EQ(counter->time(), 0);
    EXPECT_TRUE(shows("00:00:00"));
    EXPECT_FALSE(counter->ticking());
    // A new positive time restarts the timer without the counter having to leave the stage and
    // return.
    counter->setTime(30);
    EXPECT_TRUE(counter->ticking());
}

TEST_F(TimeCounterTest, OffStageTimeIsMadeUpInWholeSeconds) {
    struct Case {
        double speed;
        int offMs;
        int left;
    };
    // Missed time counts in whole seconds after the speed is applied: 10.7 s at speed 1 takes 10
    // from 100, and 3 s at speed 2 takes 6. Speeds of 0 and below freeze the count.
    for (auto c : {Case{1, 10700, 90}, Case{2, 3000, 94}, Case{0, 5000, 100}, Case{-1, 5000, 100}}) {
        counter = create<TimeCounter>();
        counter->setSpeed(c.speed);
        stage->addChild(counter);
        counter->setTime(100);
        stage->removeChild(counter);
        EXPECT_FALSE(counter->ticking());
        clock().advance(c.offMs);
        stage->addChild(counter);
        EXPECT_EQ(counter->time(), c.left) << c.speed;
        EXPECT_EQ(counter->ticking(), c.speed > 0) << c.speed;
        stage->removeChild(counter);
    }
}

TEST_F(TimeCounterTest, IntervalFollowsTheSpeed) {
    // The interval is 1000 / speed with the fraction cut: 1000 / 1.5 gives 666. Speed 0 gives 0
    // instead of a division, and 5000 would give 0.2 but is held at 1 ms.
    for (auto [speed, ms] : {std::pair{1.0, 1000}, {2.0, 500}, {1.5, 666}, {0.0, 0}, {5000.0, 1}}) {
        counter->setSpeed(speed);
        EXPECT_EQ(counter->interval(), ms) << speed;
    }
    counter->setSpeed(2);
    stage->addChild(counter);
    counter->setTime(10);
    runFor(1000, 10);
    EXPECT_EQ(counter->time(), 8);
}

TEST_F(TimeCounterTest, RunsOutAndStaysAtZero) {
    stage->addChild(counter);
    counter->setTime(2);
    // This runs one second longer than the count, so a further tick would show up as a negative
    // time.
    runFor(3000, 100);
    EXPECT_EQ(counter->time(), 0);
    EXPECT_FALSE(counter->ticking());
    EXPECT_TRUE(shows("00:00:00"));
}

TEST_F(TimeCounterTest, SetOffStageCountsFromWhenItWasSet) {
    // Setting a time off the stage starts no timer but does mark the moment, so the 4 s before the
    // counter is added are taken off: 50 - 4 = 46.
    counter->setTime(50);
    EXPECT_FALSE(counter->ticking());
    clock().advance(4000);
    stage->addChild(counter);
    EXPECT_EQ(counter->time(), 46);
    EXPECT_TRUE(counter->ticking());
}

TEST_F(TimeCounterTest, ADestroyedCounterLeavesNoTimer) {
    stage->addChild(counter);
    counter->setTime(20);
    stage->removeChild(counter);
    stage->addChild(counter);
    // The address is kept as part of the timer's key and is not dereferenced after the reset.
    auto* raw = counter.get();
    stage->removeChild(counter);
    counter.reset();
    EXPECT_FALSE(managers::HeartbeatManager::hasTimeCall(rt::CallbackKey{raw, "onTick"}));
    // A tick left behind would fire here, on an object that no longer exists.
    runFor(2000);
}

}  // namespace
