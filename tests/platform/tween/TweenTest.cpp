/*
 * Runs the tween scheduler on a controlled clock. A test adds tweens through Tweener, moves time
 * on with frameAfter, then reads the target's properties, the callback log and the tweens' active
 * state. Tweens of one target compete for its properties, so several cases settle which tween owns
 * a property after a takeover, a kill or a restart. Most sums use a linear ease of x from 0 to 100
 * in one second, so that x reads as the percentage of the time gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeTweenTarget.h"
#include "platform/tween/Tweener.h"
#include "support/TestEnv.h"

namespace {

using rt::Args;
using rt::Callback;
using rt::Tweener;
using rt::TweenOptions;
using tweentest::FakeTweenTarget;

class TweenTest : public testsupport::RuntimeTest {
protected:
    std::shared_ptr<FakeTweenTarget> obj = std::make_shared<FakeTweenTarget>();
    std::vector<std::string> log;
    // Builds a callback that appends its label to the log, with the first argument if there is
    // one: "done" with {7} logs "done:7", without arguments just "done". The lambda holds its own
    // copy of the label because it runs after this call has returned.
    Callback note(const std::string& what) {
        return Callback::of(this, what, [this, what](const Args& a) {
            log.push_back(what + (a.empty() ? "" : ":" + std::to_string(rt::arg<int>(a, 0))));
        });
    }
};

// Half way, the default ease gives 1 - (1 - 0.5)^2 = 0.75, hence 75. The second frame lands at
// 1100 ms, past the end, and x must still be exactly 100; the last frame shows that the completion
// does not fire again.
TEST_F(TweenTest, DefaultEaseIsQuadraticOutAndEndsExactly) {
    Tweener::to(obj, 1, TweenOptions().set("x", 100).onComplete(note("done"), {7}));
    frameAfter(500);
    EXPECT_DOUBLE_EQ((*obj)["x"], 75);
    EXPECT_TRUE(log.empty());
    frameAfter(600);
    EXPECT_DOUBLE_EQ((*obj)["x"], 100);
    EXPECT_EQ(log, (std::vector<std::string>{"done:7"}));
    EXPECT_FALSE(Tweener::isTweening(obj));
    frameAfter(500);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenTest, TimeCountsFromWhenTheTweenWasAdded) {
    frameAfter(0);
    clock().advance(400);  // a long gap before the tween exists
    // Timed from the last frame, the tween would be 650 ms in and x would read 65; 25 shows that
    // only the 250 ms since the add count.
    Tweener::to(obj, 1, TweenOptions().set("x", 100).ease(rt::ease::linear));
    frameAfter(250);
    EXPECT_DOUBLE_EQ((*obj)["x"], 25);
}

TEST_F(TweenTest, FromShowsTheStartAtOnceAndEndsAtTheCurrentValues) {
    obj->props["alpha"] = 0.8;
    Tweener::from(obj, 1, TweenOptions().set("alpha", 0).ease(rt::ease::linear));
    EXPECT_DOUBLE_EQ((*obj)["alpha"], 0);
    frameAfter(500);
    EXPECT_DOUBLE_EQ((*obj)["alpha"], 0.4);
    frameAfter(500);
    EXPECT_DOUBLE_EQ((*obj)["alpha"], 0.8);
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreTakenWhenItEnds) {
    Tweener::to(obj, 1,
                TweenOptions().set("x", 100).delay(0.5).ease(rt::ease::linear).onStart(note("start")).onUpdate(note("u")));
    frameAfter(300);
    obj->props["x"] = 50;  // moved while the tween waits
    frameAfter(199);
    EXPECT_TRUE(log.empty());
    EXPECT_DOUBLE_EQ((*obj)["x"], 50);
    EXPECT_TRUE(Tweener::isTweening(obj));
    frameAfter(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "u"}));
    // Half of the run from 50 to 100 gives 75; a start value of 0, taken when the tween was added,
    // would give 50.
    frameAfter(500);
    EXPECT_DOUBLE_EQ((*obj)["x"], 75);
}

TEST_F(TweenTest, UnknownPropertiesAreLeftOut) {
    Tweener::to(obj, 1, TweenOptions().set("nosuch", 3).set("x", 10).onComplete(note("done")));
    frameAfter(1000);
    EXPECT_DOUBLE_EQ((*obj)["x"], 10);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TweenTest, NewTweenOfAPropertyTakesItOver) {
    auto a = Tweener::to(obj, 1, TweenOptions().set("x", 100).set("alpha", 0).ease(rt::ease::linear).onComplete(note("a")));
    frameAfter(500);
    Tweener::to(obj, 1, TweenOptions().set("x", 0).ease(rt::ease::linear).onComplete(note("b")));
    frameAfter(500);
    EXPECT_DOUBLE_EQ((*obj)["x"], 25);      // the newer tween moves x from 50 towards 0
    EXPECT_DOUBLE_EQ((*obj)["alpha"], 0);   // the older tween kept alpha and finished it
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(a->isActive());
}

TEST_F(TweenTest, ATweenLeftWithNothingIsKilledWithoutItsCallback) {
    auto a = Tweener::to(obj, 1, TweenOptions().set("alpha", 0).onComplete(note("a")));
    frameAfter(100);
    double mid = (*obj)["alpha"];
    Tweener::to(obj, 1, TweenOptions().set("alpha", 1).onComplete(note("b")));
    // No frame has run since the second call: an undelayed tween takes its properties over as it
    // is added, and the older one, whose sole property was alpha, ends there.
    EXPECT_FALSE(a->isActive());
    EXPECT_DOUBLE_EQ((*obj)["alpha"], mid);  // stopped where it was
    frameAfter(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    EXPECT_DOUBLE_EQ((*obj)["alpha"], 1);
}

TEST_F(TweenTest, DelayedTweenTakesOverOnlyWhenItStarts) {
    Tweener::to(obj, 1, TweenOptions().set("x", 100).ease(rt::ease::linear).onComplete(note("a")));
    Tweener::to(obj, 1, TweenOptions().set("x", 0).delay(0.5).ease(rt::ease::linear));
    frameAfter(400);
    EXPECT_DOUBLE_EQ((*obj)["x"], 40);
    frameAfter(200);  // the delayed one starts at 40..60 and takes x over
    // By 1600 ms both tweens are past their ends; the log stays empty because the older one lost
    // x, its only property, before it could complete at 1000 ms.
    frameAfter(1000);
    EXPECT_DOUBLE_EQ((*obj)["x"], 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, OverwriteOffLetsBothRun) {
    auto a = Tweener::to(obj, 1, TweenOptions().set("x", 100));
    auto b = Tweener::to(obj, 1, TweenOptions().set("x", 0).overwrite(false));
    EXPECT_TRUE(a->isActive());
    frameAfter(100);  // nor does the older one take x back from it when it starts
    EXPECT_TRUE(a->isActive());
    EXPECT_TRUE(b->isActive());
    EXPECT_EQ(rt::Juggler::shared().tweensOf(obj.get()).size(), 2u);
}

TEST_F(TweenTest, KillTweensOfStopsWithoutCallbacks) {
    Tweener::to(obj, 1, TweenOptions().set("x", 100).onComplete(note("a")));
    Tweener::to(obj, 2, TweenOptions().set("y", 100).onComplete(note("b")));
    auto other = std::make_shared<FakeTweenTarget>();
    Tweener::to(other, 1, TweenOptions().set("x", 10).onComplete(note("c")));
    frameAfter(500);
    double x = (*obj)["x"];
    Tweener::killTweensOf(obj);
    EXPECT_FALSE(Tweener::isTweening(obj));
    EXPECT_TRUE(Tweener::isTweening(other));
    frameAfter(2000);
    EXPECT_DOUBLE_EQ((*obj)["x"], x);
    EXPECT_EQ(log, (std::vector<std::string>{"c"}));
}

TEST_F(TweenTest, DeadTargetEndsItsTweensQuietly) {
    Tweener::to(obj, 1, TweenOptions().set("x", 100).onUpdate(note("u")).onComplete(note("done")));
    // Drops the test's only pointer to the target. The tween must not keep the target alive, or it
    // would go on updating and log.
    obj.reset();
    frameAfter(1000);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(rt::Juggler::shared().size(), 0u);
}

TEST_F(TweenTest, NullTargetIsHarmless) {
    Tweener::to(nullptr, 1, TweenOptions().set("x", 1).onComplete(note("done")));
    frameAfter(1000);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(rt::Juggler::shared().size(), 0u);
}

struct CycleCase {
    // Extra cycles after the first, so 2 means three in all; -1 repeats without end.
    int repeat;
    bool yoyo;
    int atMs;
    double x;
    bool running;
};

TEST_F(TweenTest, RepeatAndYoyoCarryOvershootIntoTheNextCycle) {
    const CycleCase cases[] = {
        {1, true, 1500, 50, true},     // on its way back
        {1, true, 2000, 0, false},     // back at the start, done
        {2, false, 1250, 25, true},    // second cycle, 0.25 s in
        {2, false, 3000, 100, false},  // three cycles, done
        {2, true, 3000, 100, false},   // forwards, back, forwards
        {-1, true, 11250, 75, true},   // forever: cycle 11 runs backwards
        {-1, false, 11250, 25, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "repeat " << c.repeat << " yoyo " << c.yoyo << " at " << c.atMs);
        auto t = std::make_shared<FakeTweenTarget>();
        auto tw = Tweener::to(t, 1, TweenOptions().set("x", 100).ease(rt::ease::linear).repeat(c.repeat).yoyo(c.yoyo));
        // The whole time passes in one frame, so it has to be split into cycles: 11250 ms is 11
        // full cycles plus 0.25 s, and cycle 11, counted from 0, is odd, so with yoyo it runs
        // backwards to 75 and without it forwards to 25.
        frameAfter(c.atMs);
        EXPECT_NEAR((*t)["x"], c.x, 1e-9);
        EXPECT_EQ(tw->isActive(), c.running);
        // The endless cases would otherwise stay scheduled into the next row's frame.
        tw->kill();
    }
}

TEST_F(TweenTest, CompletionsRunInTheOrderTheTweensWereAdded) {
    auto b = std::make_shared<FakeTweenTarget>();
    Tweener::to(obj, 0.5, TweenOptions().set("x", 1).onComplete(note("first")));
    Tweener::to(b, 0.4, TweenOptions().set("x", 1).onComplete(note("second")));
    // Both ends fall within this one frame; the second tween was due at 400 ms, before the first
    // at 500 ms, yet the order of adding decides.
    frameAfter(600);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, TweenLeavesTheSchedulerBeforeItsCompletionAndMayRestart) {
    rt::TweenPtr tw;
    int completions = 0;
    // Starts true so that false below proves the callback ran and saw the tween inactive.
    bool activeInCallback = true;
    // The lambda captures tw by reference because tw is assigned only after the callback has been
    // built.
    tw = Tweener::to(obj, 1, TweenOptions().set("x", 100).ease(rt::ease::linear).onComplete(Callback::of(this, "again", [&] {
        activeInCallback = tw->isActive();
        if (++completions < 2) tw->restart();
    })));
    frameAfter(1000);
    EXPECT_FALSE(activeInCallback);
    EXPECT_TRUE(tw->isActive());
    EXPECT_DOUBLE_EQ((*obj)["x"], 100);  // the restarted tween has not run in that frame
    frameAfter(500);
    EXPECT_DOUBLE_EQ((*obj)["x"], 50);  // start values of the first run are kept
    frameAfter(500);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(tw->isActive());
}

TEST_F(TweenTest, TweenAddedDuringAnAdvanceRunsFromTheNextOne) {
    auto b = std::make_shared<FakeTweenTarget>();
    Tweener::to(obj, 0.1, TweenOptions().set("x", 1).onComplete(Callback::of(this, "chain", [&] {
        Tweener::to(b, 1, TweenOptions().set("x", 100).ease(rt::ease::linear));
    })));
    frameAfter(100);
    EXPECT_DOUBLE_EQ((*b)["x"], 0);
    EXPECT_EQ(b->writes, 0);
    frameAfter(500);
    EXPECT_DOUBLE_EQ((*b)["x"], 50);
}

TEST_F(TweenTest, KillingALaterTweenDuringAnAdvanceStopsIt) {
    auto b = std::make_shared<FakeTweenTarget>();
    rt::TweenPtr later;
    // This tween was added first, so its update kills the later one before that has had its turn,
    // already in the first frame. The second frame calls kill again on a tween that is already
    // dead.
    Tweener::to(obj, 1, TweenOptions().set("x", 1).onUpdate(Callback::of(this, "kill", [&] {
        if (later) later->kill();
    })));
    later = Tweener::to(b, 1, TweenOptions().set("x", 100).onComplete(note("later")));
    frameAfter(500);
    frameAfter(600);
    EXPECT_EQ(b->writes, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, ATweenKillingItselfInItsUpdateStops) {
    rt::TweenPtr tw;
    tw = Tweener::to(obj, 1, TweenOptions().set("x", 100).onUpdate(Callback::of(this, "self", [&] { tw->kill(); })).onComplete(note("done")));
    frameAfter(500);
    double x = (*obj)["x"];
    frameAfter(600);
    EXPECT_DOUBLE_EQ((*obj)["x"], x);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, ClearingTheSchedulerFromACallbackIsSafe) {
    auto b = std::make_shared<FakeTweenTarget>();
    // The scheduler is emptied while it is still stepping through its tweens, with b's tween
    // waiting its turn; the second frame shows that nothing is left to run.
    Tweener::to(obj, 1, TweenOptions().set("x", 1).onUpdate(Callback::of(this, "clear", [] { Tweener::resetForTests(); })));
    Tweener::to(b, 1, TweenOptions().set("x", 100));
    frameAfter(100);
    frameAfter(100);
    EXPECT_EQ(b->writes, 0);
    EXPECT_EQ(rt::Juggler::shared().size(), 0u);
}

TEST_F(TweenTest, ReverseRunsBackToTheStart) {
    auto tw = Tweener::to(obj, 1, TweenOptions().set("x", 100).ease(rt::ease::linear).onComplete(note("done")).onReverseComplete(note("back")));
    frameAfter(400);
    // x is at 40 here. After 200 ms backwards it is 20; the next 300 ms overshoot the start by 100
    // ms, so x is held at 0 and only the reverse callback runs.
    tw->reverse();
    frameAfter(200);
    EXPECT_DOUBLE_EQ((*obj)["x"], 20);
    frameAfter(300);
    EXPECT_DOUBLE_EQ((*obj)["x"], 0);
    EXPECT_EQ(log, (std::vector<std::string>{"back"}));
    EXPECT_FALSE(tw->isActive());
}

TEST_F(TweenTest, ZeroDurationEndsOnItsFirstFrameEvenWhenRepeatingForever) {
    Tweener::to(obj, 0, TweenOptions().set("x", 5).repeat(-1).yoyo().onComplete(note("done")));
    // No time passes at all: a cycle of no length ends on the first frame at its end value, and
    // the endless repeat and the yoyo have no effect.
    frameAfter(0);
    EXPECT_DOUBLE_EQ((*obj)["x"], 5);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_EQ(rt::Juggler::shared().size(), 0u);
}

TEST_F(TweenTest, FrameBasedTweenCountsFrames) {
    Tweener::to(obj, 4, TweenOptions().set("x", 100).ease(rt::ease::linear).useFrames());
    frameAfter(0);
    EXPECT_DOUBLE_EQ((*obj)["x"], 25);
    // Five seconds still make one frame, the second of four, so x goes to 50.
    frameAfter(5000);
    EXPECT_DOUBLE_EQ((*obj)["x"], 50);
}

}  // namespace
