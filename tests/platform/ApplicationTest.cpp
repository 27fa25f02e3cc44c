/*
 * Pins down what rt::Application does in one frame and in which order, along with its activation
 * events and its fake clock. The tests register callbacks that append to a local list or raise a
 * counter, run frames through step() or frameAfter(), and compare the result. A frame hook is
 * known by its phase and by an owner address with a name, and that key serves to replace or remove
 * it. The callbacks hold references to locals of the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Event.h"
#include "support/TestEnv.h"

namespace {

class ApplicationTest : public testsupport::RuntimeTest {};

TEST_F(ApplicationTest, AFrameRunsInputPostedIoEnterFrameTweenRender) {
    std::vector<std::string> order;
    int owner = 0;
    // Hooks added out of phase order, to show the phase and not the order of adding decides.
    app().addFrameHook(rt::FramePhase::Render, {&owner, "r"}, [&] { order.push_back("render"); });
    app().addFrameHook(rt::FramePhase::Tween, {&owner, "t"}, [&] { order.push_back("tween"); });
    app().addFrameHook(rt::FramePhase::IO, {&owner, "io"}, [&] { order.push_back("io"); });
    app().addFrameHook(rt::FramePhase::Input, {&owner, "in"}, [&] { order.push_back("input"); });
    rt::EventDispatcher d;
    d.addEventListener(rt::Event::ENTER_FRAME, &owner, "ef", [&](rt::Event&) { order.push_back("enterFrame"); });
    app().post([&] { order.push_back("posted"); });

    app().step();
    EXPECT_EQ(order, (std::vector<std::string>{"input", "posted", "io", "enterFrame", "tween", "render"}));
    order.clear();
    app().step();  // a posted function runs once
    EXPECT_EQ(order, (std::vector<std::string>{"input", "io", "enterFrame", "tween", "render"}));
}

TEST_F(ApplicationTest, PostedDuringAFrameRunsInTheNextFrame) {
    int runs = 0;
    app().post([&] {
        ++runs;
        // If the queue were run until empty, this would raise runs to 2 in the first step, and a
        // function that keeps posting itself would never let the frame end.
        app().post([&] { ++runs; });
    });
    app().step();
    EXPECT_EQ(runs, 1);
    app().step();
    EXPECT_EQ(runs, 2);
}

TEST_F(ApplicationTest, AHookRemovedByAnEarlierHookDoesNotRunAndReAddReplaces) {
    int owner = 0;
    std::vector<std::string> order;
    app().addFrameHook(rt::FramePhase::IO, {&owner, "a"}, [&] {
        order.push_back("a");
        // "a" was added first and runs first, so "b" disappears while the hooks of this phase are
        // being run.
        app().removeFrameHook(rt::FramePhase::IO, {&owner, "b"});
    });
    app().addFrameHook(rt::FramePhase::IO, {&owner, "b"}, [&] { order.push_back("b"); });
    app().step();
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    // The same key again: one "a2" and no further "a" shows that the old function was replaced,
    // not joined.
    app().addFrameHook(rt::FramePhase::IO, {&owner, "a"}, [&] { order.push_back("a2"); });
    app().step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a2"}));
}

TEST_F(ApplicationTest, ActivationEventsFireOnlyOnChange) {
    int activations = 0, deactivations = 0;
    app().events().addEventListener(rt::Event::ACTIVATE, this, "a", [&](rt::Event&) { ++activations; });
    app().events().addEventListener(rt::Event::DEACTIVATE, this, "d", [&](rt::Event&) { ++deactivations; });
    // The application is already active, so this fires nothing; the single activation counted
    // comes from the last call, after the pair of deactivations that count as one.
    app().activate();
    app().deactivate();
    app().deactivate();
    EXPECT_FALSE(app().active());
    app().activate();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(deactivations, 1);
}

TEST_F(ApplicationTest, TheTestRuntimeIsHeadlessOnAFakeClock) {
    EXPECT_TRUE(app().headless());
    ASSERT_NE(app().fakeClock(), nullptr);
    frameAfter(250);
    EXPECT_EQ(app().getTimer(), 250);
    EXPECT_EQ(app().frameCount(), 1u);
    // A rate of 0 is raised to 1.
    app().setFrameRate(0);
    EXPECT_EQ(app().frameRate(), 1);
}

}  // namespace
