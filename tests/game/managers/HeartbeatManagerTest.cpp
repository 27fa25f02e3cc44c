/*
 * Drives HeartbeatManager with a hand-moved clock and checks when its per-frame calls and its
 * timers run. The fixture attaches the manager to a root dispatcher; each test then registers
 * callbacks, advances the clock in frames and compares run counts or the recorded clock times.
 * Callbacks are identified by owner and name, so adding under the same pair replaces an entry and
 * a key built from that pair removes it. The later tests cover callbacks that change the timer
 * list while it runs, and clock values near the 32-bit limit.
 */
#include "managers/HeartbeatManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/TestEnv.h"

using managers::HeartbeatManager;

namespace {

// Some tests call SetUp again inside a loop to start each case afresh; they clear fired
// themselves, since SetUp does not touch it.
class HeartbeatManagerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        HeartbeatManager::init(&root);
    }
    rt::EventDispatcher root;
    std::vector<int32_t> fired;
    // Builds a callback that notes the clock time of each run. Two calls with the same name give
    // equal keys, so recorder("t").key() can look up or remove a timer added through an earlier
    // recorder("t").
    rt::Callback recorder(const char* name) {
        return rt::Callback::of(this, name, [this] { fired.push_back(app().getTimer()); });
    }
    // Advances the clock in frames of `step` ms up to `until`.
    void runUntil(int32_t until, int32_t step = 10) {
        while (clock().getTimer() < until) frameAfter(std::min(step, until - clock().getTimer()));
    }
};

// Later tests count with this value: intervals are 33 ms long, not a fraction of a millisecond
// more.
TEST_F(HeartbeatManagerTest, FrameIntervalIsCutToWholeMilliseconds) {
    EXPECT_EQ(HeartbeatManager::frameTime(), 33);
}

TEST_F(HeartbeatManagerTest, LateFrameRunsEveryFrameCallOncePerIntervalAndCarriesTheRest) {
    int runs = 0;
    HeartbeatManager::addFrameCall(rt::Callback::of(this, "f", [&] { ++runs; }));
    frameAfter(10000);
    // 10000 / 33 gives 303 whole intervals, which cover 9999 ms; the remaining 1 ms is carried
    // over.
    EXPECT_EQ(runs, 303);
    EXPECT_EQ(clock().getTimer() - HeartbeatManager::lastTime(), 1);
    frameAfter(31);  // 32 ms since the last pass: not a whole interval
    EXPECT_EQ(runs, 303);
    frameAfter(1);
    EXPECT_EQ(runs, 304);
}

// The second add replaces the stored arguments and does not queue another run, so one interval
// yields the single value 2.
TEST_F(HeartbeatManagerTest, FrameCallAddedTwiceRunsOnceWithTheSecondArguments) {
    std::vector<int> seen;
    auto cb = rt::Callback::of(this, "f", [&](const rt::Args& a) { seen.push_back(rt::arg<int>(a, 0)); });
    HeartbeatManager::addFrameCall(cb, rt::Args{1});
    HeartbeatManager::addFrameCall(cb, rt::Args{2});
    frameAfter(33);
    EXPECT_EQ(seen, std::vector<int>{2});
}

// The repeat count is the number of runs after the first: 0 gives one run at 1000, and 2 gives
// runs at 1000, 2000 and 3000. A timer that has used up its count is also gone from the list.
TEST_F(HeartbeatManagerTest, TimerCountsGiveRepeatPlusOneRuns) {
    struct Case { int repeat; std::vector<int32_t> expected; };
    for (const Case& c : {Case{0, {1000}}, Case{2, {1000, 2000, 3000}}}) {
        // The expected times are absolute, so each case needs the clock back at its start.
        SetUp();
        fired.clear();
        HeartbeatManager::addTimeCall(1000, recorder("t"), c.repeat);
        runUntil(5000);
        EXPECT_EQ(fired, c.expected) << "repeat " << c.repeat;
        EXPECT_FALSE(HeartbeatManager::hasTimeCall(recorder("t").key()));
    }
}

TEST_F(HeartbeatManagerTest, SecondAddReplacesAndRestartsTheTimer) {
    std::vector<int> args;
    auto cb = rt::Callback::of(this, "t", [&](const rt::Args& a) { args.push_back(rt::arg<int>(a, 0)); });
    HeartbeatManager::addTimeCall(1000, cb, 5, rt::Args{1});
    runUntil(500);
    // At 500 ms the first timer has not run yet. The replacement counts from now and falls due at
    // 800, with one run and the new argument; nothing of the old delay or its five repeats
    // survives.
    HeartbeatManager::addTimeCall(300, cb, 0, rt::Args{2});
    runUntil(3000);
    EXPECT_EQ(args, std::vector<int>{2});
}

TEST_F(HeartbeatManagerTest, LateTimerCatchesUpThenKeepsItsBeat) {
    // Without a repeat count the timer goes on without end. The late frame at 3500 makes up the
    // runs due at 1000, 2000 and 3000, and the next stays due at 4000, not 4500.
    HeartbeatManager::addTimeCall(1000, recorder("t"));
    frameAfter(3500);
    EXPECT_EQ(fired.size(), 3u);
    fired.clear();
    runUntil(3990);
    EXPECT_TRUE(fired.empty());
    runUntil(4000);
    EXPECT_EQ(fired, std::vector<int32_t>{4000});
}

// The frame is three intervals late, so both timers owe three runs. The one that removes itself
// must stop after its first run, while the other still gets all three.
TEST_F(HeartbeatManagerTest, RemovalFromItsOwnCallbackStopsCatchUpButOthersStillFire) {
    int own = 0, other = 0;
    auto self = rt::Callback::of(this, "self", [&] {
        ++own;
        HeartbeatManager::removeTimeCall(rt::CallbackKey{this, "self"});
    });
    HeartbeatManager::addTimeCall(1000, self);
    HeartbeatManager::addTimeCall(1000, rt::Callback::of(this, "other", [&] { ++other; }));
    frameAfter(3000);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(other, 3);
    frameAfter(5000);
    EXPECT_EQ(own, 1);
}

// Checks the sum and not which one ran, so the test does not depend on the order of timers due
// together.
TEST_F(HeartbeatManagerTest, TimerRemovedByAnotherCallbackBeforeItsTurnDoesNotFire) {
    int a = 0, b = 0;
    // Both are due in the same frame; whichever runs first removes the other.
    HeartbeatManager::addTimeCall(100, rt::Callback::of(this, "a", [&] {
        ++a;
        HeartbeatManager::removeTimeCall(rt::CallbackKey{this, "b"});
    }), 0);
    HeartbeatManager::addTimeCall(100, rt::Callback::of(this, "b", [&] {
        ++b;
        HeartbeatManager::removeTimeCall(rt::CallbackKey{this, "a"});
    }), 0);
    frameAfter(100);
    EXPECT_EQ(a + b, 1);
}

TEST_F(HeartbeatManagerTest, OneShotThatReArmsItselfFiresAgainLater) {
    // Declared before it is assigned so that the lambda can capture it by reference and pass
    // itself to addTimeCall again.
    rt::Callback cb;
    cb = rt::Callback::of(this, "t", [&] {
        fired.push_back(app().getTimer());
        // Re-arms after the first run only. The new timer counts from the late frame at 3000, so
        // it is due at 3500.
        if (fired.size() == 1) HeartbeatManager::addTimeCall(500, cb, 0);
    });
    HeartbeatManager::addTimeCall(1000, cb, 0);
    frameAfter(3000);  // late by two intervals: the replaced timer must not catch up
    EXPECT_EQ(fired, std::vector<int32_t>{3000});
    runUntil(3500);
    EXPECT_EQ(fired, (std::vector<int32_t>{3000, 3500}));
    runUntil(6000);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(HeartbeatManagerTest, FrameCallsRunBeforeTimersAndRemovingAbsentEntriesIsHarmless) {
    std::vector<std::string> order;
    HeartbeatManager::removeTimeCall(rt::CallbackKey{this, "none"});
    HeartbeatManager::removeFrameCall(rt::CallbackKey{this, "none"});
    // The timer is added first and both are due at 33 ms, so the order seen comes from the manager
    // and not from the order of adding.
    HeartbeatManager::addTimeCall(33, rt::Callback::of(this, "t", [&] { order.push_back("timer"); }), 0);
    HeartbeatManager::addFrameCall(rt::Callback::of(this, "f", [&] { order.push_back("frame"); }));
    frameAfter(33);
    EXPECT_EQ(order, (std::vector<std::string>{"frame", "timer"}));
}

TEST_F(HeartbeatManagerTest, DelayBelowOneMillisecondDoesNotSpinForEver) {
    int runs = 0;
    // A delay of 0 counts as 1 ms: with no advance per run the catch-up loop would not end. A 50
    // ms frame therefore gives 50 runs.
    HeartbeatManager::addTimeCall(0, rt::Callback::of(this, "t", [&] { ++runs; }));
    frameAfter(50);
    EXPECT_EQ(runs, 50);
}

TEST_F(HeartbeatManagerTest, WithoutRootNothingRuns) {
    // SetUp has already attached the manager to root, so that state must go before init can be
    // tried with null.
    HeartbeatManager::resetForTests();
    HeartbeatManager::init(nullptr);
    int runs = 0;
    HeartbeatManager::addFrameCall(rt::Callback::of(this, "f", [&] { ++runs; }));
    frameAfter(1000);
    EXPECT_EQ(runs, 0);
}

TEST_F(HeartbeatManagerTest, DueTimesNearTheLargestDelayNeverWrap) {
    // Created at `start`, then frames of `step` ms up to `until`: a due time past the 32-bit range
    // must stay in the future instead of wrapping into the past.
    struct Case { int32_t start; int32_t delay; int32_t until; size_t expected; };
    // In the first three cases start plus delay exceeds 2147483647, for example 2147480000 + 5000
    // = 2147485000. A sum wrapped to a negative value would look overdue and fire at once. In the
    // last case the sum is exactly the limit.
    const Case cases[] = {
        {1000, 2147483647, 1200, 0},
        {1000, 2147483647 - 500, 1200, 0},
        {2147480000, 5000, 2147483000, 0},
        {2147470000, 5000, 2147483000, 2},  // due at ...75000 and ...80000, ...85000 is past the run
        {0, 2147483647, 1000, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        fired.clear();
        clock().setTimer(c.start);
        // The clock has jumped since SetUp, so the manager is initialised again to count from the
        // new start.
        HeartbeatManager::init(&root);
        HeartbeatManager::addTimeCall(c.delay, recorder("t"));
        runUntil(c.until, 1000);
        EXPECT_EQ(fired.size(), c.expected) << "start " << c.start << " delay " << c.delay;
        HeartbeatManager::removeTimeCall(recorder("t").key());
    }
}

TEST_F(HeartbeatManagerTest, FrameCallsNearTheEndOfTheClockRangeKeepTheirBeat) {
    int runs = 0;
    // The frame ends at 2147483646, one below the limit. The interval after it would end beyond
    // the range, so the check for another run must not overflow.
    clock().setTimer(2147483647 - 100);
    HeartbeatManager::init(&root);
    HeartbeatManager::addFrameCall(rt::Callback::of(this, "f", [&] { ++runs; }));
    frameAfter(99);  // three whole intervals
    EXPECT_EQ(runs, 3);
}

}  // namespace
