/*
 * Schedules callbacks by seconds or by frames and steps the application's frames to see when, how
 * often and whether they run. Time only passes through frameAfter(), so the tests are exact and do
 * not wait. Pending calls are cancelled by callback key, whichever way they were scheduled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/Tweener.h"
#include "support/TestEnv.h"

namespace {

using rt::Args;
using rt::Callback;
using rt::Tweener;

class DelayedCallTest : public testsupport::RuntimeTest {};

TEST_F(DelayedCallTest, SecondsDelayCallsOnceWithItsArguments) {
    std::vector<int> got;
    Tweener::delayedCall(2.5, Callback::of(this, "fade", [&](const Args& a) { got.push_back(rt::arg<int>(a, 0)); }), {42});
    // One millisecond short of 2.5 seconds, so the next frame lands exactly on the due time.
    frameAfter(2499);
    EXPECT_TRUE(got.empty());
    frameAfter(1);
    EXPECT_EQ(got, (std::vector<int>{42}));
    frameAfter(5000);
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(DelayedCallTest, ZeroSecondsRunsOnTheNextFrame) {
    int calls = 0;
    Tweener::delayedCall(0, Callback::anonymous([&] { ++calls; }));
    // Even a delay of zero does not run inside the scheduling call.
    EXPECT_EQ(calls, 0);
    frameAfter(0);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, FramesAreCountedExactlyWhateverTheTime) {
    struct Case {
        int frames;
        int firesOn;  // 1 = the next frame
    };
    // Zero and negative counts behave like 1: the next frame is the earliest possible.
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{0, 1}, Case{-5, 1}}) {
        SCOPED_TRACE(c.frames);
        int calls = 0;
        uint64_t firedAt = 0;
        uint64_t base = app().frameCount();
        Tweener::delayedCallFrames(c.frames, Callback::anonymous([&] {
            ++calls;
            firedAt = app().frameCount() - base;
        }));
        // Frames alternate between 0 and 1000 ms, so a count that followed time would fire on the
        // wrong one.
        for (int i = 0; i < 6; ++i) frameAfter(i % 2 ? 1000 : 0);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(firedAt, static_cast<uint64_t>(c.firesOn));
    }
}

TEST_F(DelayedCallTest, OneEntryPerFrameWhenEachCallSchedulesTheNext) {
    std::vector<uint64_t> frames;
    // Declared before it is assigned, because the lambda schedules itself again through this
    // variable.
    std::function<void()> next;
    next = [&] {
        frames.push_back(app().frameCount());
        if (frames.size() < 4) Tweener::delayedCallFrames(1, Callback::of(this, "next", next));
    };
    Tweener::delayedCallFrames(1, Callback::of(this, "next", next));
    uint64_t start = app().frameCount();
    for (int i = 0; i < 8; ++i) frameAfter(16);
    // A call scheduled from a callback waits for the following frame. If it ran in the same one,
    // frame numbers would repeat.
    EXPECT_EQ(frames, (std::vector<uint64_t>{start + 1, start + 2, start + 3, start + 4}));
}

TEST_F(DelayedCallTest, KillDelayedCallsToMatchesTheCallbackKey) {
    int a = 0, b = 0;
    auto fa = Callback::of(this, "a", [&] { ++a; });
    Tweener::delayedCall(1, fa);
    Tweener::delayedCallFrames(2, fa);
    Tweener::delayedCall(1, Callback::of(this, "b", [&] { ++b; }));
    // The same method of the same object, made again, is the same key.
    Tweener::killDelayedCallsTo(Callback::of(this, "a", [] {}));
    for (int i = 0; i < 3; ++i) frameAfter(1000);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(DelayedCallTest, KillFromInsideAnotherCallbackOfTheSameFrame) {
    int b = 0;
    auto fb = Callback::of(this, "b", [&] { ++b; });
    Tweener::delayedCall(1, Callback::of(this, "a", [&] { Tweener::killDelayedCallsTo(fb); }));
    // Due on the same frame as "a" but scheduled after it. Being due is not enough to run once an
    // earlier callback has cancelled it.
    Tweener::delayedCall(1, fb);
    frameAfter(1000);
    frameAfter(1000);
    EXPECT_EQ(b, 0);
}

TEST_F(DelayedCallTest, ResetOfTheApplicationDoesNotLoseTheFrameHook) {
    int calls = 0;
    rt::Application::resetForTests();
    Tweener::delayedCallFrames(1, Callback::anonymous([&] { ++calls; }));
    rt::Application::instance().step();
    EXPECT_EQ(calls, 1);
}

}  // namespace
