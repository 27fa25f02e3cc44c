// The tutorial overlay on the fake clock, through the stage's hit test: steps, masks and holes,
// raised targets, completion events, the stage input switch and Skip.
#include "view/story/GuideTalkWin.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/components/slider/Slider.h"
#include "effect/GuideArrowEffect.h"
#include "events/GuideEvent.h"
#include "interfaces/IGuideWindow.h"
#include "managers/StageManager.h"
#include "model/config/guide/GuideStepVo.h"
#include "model/config/guide/GuideVo.h"
#include "platform/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "support/GuideTalkFixture.h"
#include "view/story/SpeakBubble.h"

using managers::StageManager;
using model::config::guide::GuideStepVo;
using model::config::guide::GuideVo;
using view::story::GuideTalkWin;

namespace {

using testsupport::button;
using testsupport::FakeWindow;
using testsupport::makeGuide;
using GuideTalkWinTest = testsupport::GuideTalkTest;

// The log gets "step" for the step's event and "done" with a number for the guide's callback, so
// one comparison checks both that they came and in which order.
TEST_F(GuideTalkWinTest, OneStepGuideDispatchesTheStepThenHidesAndCallsBack) {
    stage->addChild(window);
    start(makeGuide({{.content = "hello", .complete = 4}}));
    ASSERT_TRUE(onStage());
    click(500, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "done 7"}));
    EXPECT_FALSE(onStage());
    ASSERT_TRUE(win->currentStep());
    EXPECT_EQ(win->currentStep()->content, "hello") << "the current step stays set";
}

// The first tap comes at 50 ms and is dropped, the second at 110 ms and counts. The false passed
// to start keeps the clock from running on before the first tap.
TEST_F(GuideTalkWinTest, TapsCountOnlyAHundredMillisecondsAfterTheOverlayIsOnTheStage) {
    start(makeGuide({{.complete = 4}}), false);
    frameAfter(50);
    click(500, 300);
    EXPECT_TRUE(log.empty());
    frameAfter(60);
    click(500, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "done 7"}));
}

// Two steps with the same target let one test cover both kinds of hit: the button itself at 5 px
// from its corner, then the label inside it, whose tap arrives with the child as its target.
TEST_F(GuideTalkWinTest, TapStepCompletesOnTheTargetOrItsChildNotOnTheMask) {
    stage->addChild(window);
    auto ok = button(600, 400);
    show(ok, 14004);
    start(makeGuide({{.content = "tap", .window = 14, .target = 14004, .complete = 1},
                     {.content = "again", .window = 14, .target = 14004, .complete = 1}}));
    EXPECT_EQ(hit(100, 100), win->backgroundContainer);
    EXPECT_EQ(hit(650, 420), ok) << "the hole lets the press through";
    click(100, 100);
    EXPECT_TRUE(log.empty());
    click(605, 405);  // the button's own area
    EXPECT_EQ(log, (std::vector<std::string>{"step"}));
    click(620, 420);  // its label
    EXPECT_EQ(log, (std::vector<std::string>{"step", "step", "done 7"}));
    // The four calls appear twice because the second step looks up its target and scrolls to it
    // again, although the id is the same. Scrolling is switched off before the move and on after
    // it.
    EXPECT_EQ(window->calls, (std::vector<std::string>{"get 14004", "scroll off", "scroll to", "scroll on", "get 14004",
                                                       "scroll off", "scroll to", "scroll on"}));
}

TEST_F(GuideTalkWinTest, TargetWhoseHandlerStopsTheTapStillCompletesTheStepAfterIt) {
    stage->addChild(window);
    auto go = button(600, 400);
    show(go, 14004);
    // This listener ends the event at the button, so nothing further up the display list hears the
    // tap. A step that listened for bubbling clicks alone would hang here.
    go->addEventListener(rt::MouseEvent::CLICK, this, "own", [this](rt::Event& e) {
        log.push_back("own");
        e.stopPropagation();
    });
    start(makeGuide({{.window = 14, .target = 14004, .complete = 1}}));
    click(605, 405);
    // Lets a frame pass before the log is read, so the completion may come after the tap itself;
    // the order still has the target's own handler first.
    frameAfter(33);
    EXPECT_EQ(log, (std::vector<std::string>{"own", "step", "done 7"}));
}

// A step whose window or control cannot be found must not lock the player in, so a tap on the mask
// completes it. Window 0 is a normal value and logs nothing, while an unknown id leaves at least
// one line.
TEST_F(GuideTalkWinTest, TapStepWithoutWindowOrWithABadWindowOrControlCompletesOnAnyTap) {
    std::vector<std::string> lines;
    // The sink writes into a local vector by reference, so it has to be taken off again before the
    // test returns. The Debug level lets messages of low rank through as well.
    rt::log::setSink([&](rt::log::Level, const std::string& m) { lines.push_back(m); });
    rt::log::setLevel(rt::log::Level::Debug);
    stage->addChild(window);
    struct Case {
        const char* what;
        int window, target;
        bool logged;
    };
    const Case cases[] = {
        {"window 0", 0, 0, false},
        {"no such window", 7, 7001, true},
        {"no such control", 14, 14099, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        lines.clear();
        start(makeGuide({{.content = "anywhere", .window = c.window, .target = c.target, .complete = 1}}));
        EXPECT_EQ(hit(300, 300), win->backgroundContainer);
        click(300, 300);  // on the mask
        EXPECT_EQ(log, (std::vector<std::string>{"step", "done 7"}));
        EXPECT_EQ(!lines.empty(), c.logged);
    }
    rt::log::setSink(nullptr);
}

// A tap step on the hero book's or the build window's close button while that window is not open
// (the tutorial resumed at a script that begins by closing it) goes on with a tap anywhere; once
// the window is open, and also when it opens during the step, only its close button completes it.
TEST_F(GuideTalkWinTest, CloseButtonStepOfAWindowThatIsNotOpenGoesOnWithATapAnywhere) {
    struct Case {
        const char* what;
        int window, target;
        bool openAtStart, openLater;
        bool anywhere;  // a tap on the mask completes the step
    };
    // Two close buttons are tried with the window open, closed and opened during the step. The
    // last case is another control of a closed window: it is no close button, so the step goes on
    // waiting and a tap on the mask does nothing.
    const Case cases[] = {
        {"hero book open", 11, 11002, true, false, false},
        {"hero book not open", 11, 11002, false, false, true},
        {"hero book opened meanwhile", 11, 11002, false, true, false},
        {"build window open", 3, 3002, true, false, false},
        {"build window not open", 3, 3002, false, false, true},
        {"build window opened meanwhile", 3, 3002, false, true, false},
        {"the hero book's army tab, the book not open", 11, 11003, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        auto closable = std::make_shared<FakeWindow>();
        // Registered under its id but not yet on the stage: the overlay can find the window and
        // still has to notice that it is not open.
        windows[c.window] = closable;
        auto close = button(1000, 40, 60, 60);
        closable->controls[c.target] = close;
        closable->addChild(close);
        // Index 0 puts the window beneath the overlay, so a tap gets to the close button through
        // the hole and not because the window lies on top.
        if (c.openAtStart) stage->addChildAt(closable, 0);
        start(makeGuide({{.window = c.window, .target = c.target, .guideType = 1, .complete = 1}}));
        if (c.openLater) {
            stage->addChildAt(closable, 0);
            frameAfter(10);
        }
        EXPECT_EQ(win->shownWithoutWindow(), c.anywhere);
        ASSERT_EQ(hit(300, 300), win->backgroundContainer);
        click(300, 300);
        if (c.anywhere) {
            EXPECT_EQ(log, (std::vector<std::string>{"step", "done 7"}));
        } else {
            EXPECT_TRUE(log.empty()) << "a tap beside the target";
            // In the last case the window never opens, so there is no button to tap and the empty
            // log is the whole result.
            if (closable->stage()) {
                EXPECT_EQ(hit(1050, 90), close) << "the hole over the close button";
                click(1050, 90);
                EXPECT_EQ(log, (std::vector<std::string>{"step", "done 7"}));
            }
        }
        StageManager::hideLayer(win);
        // The next case may use the same id with a new window, so the old one leaves both the
        // stage and the table. In the cases that never opened it there is no parent to remove it
        // from.
        if (closable->parent()) stage->removeChild(closable.get());
        windows.erase(c.window);
    }
}

// At 200 ms taps already count, as they do from 100 ms on, so it is the slide that makes the
// overlay drop this one. At 600 ms the slide of 500 ms is over and the same tap completes the
// step.
TEST_F(GuideTalkWinTest, TapDuringASpeakerSlideIsIgnoredAndTheSameTapAfterItCounts) {
    start(makeGuide({{.content = "hi", .npc = 1, .name = "Ann", .complete = 4}}), false);
    frameAfter(200);  // listening, the speaker still sliding
    ASSERT_TRUE(win->isTweening());
    click(500, 200);
    EXPECT_TRUE(log.empty());
    runFor(400);
    ASSERT_FALSE(win->isTweening());
    click(500, 200);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "done 7"}));
}

TEST_F(GuideTalkWinTest, ReleaseStepCompletesOnlyWithTheSliderAtItsEnd) {
    stage->addChild(window);
    struct Case {
        int max, current;
        bool completes;
    };
    // A slider at 9 of 10 keeps the step, one at 10 of 10 completes it. With a maximum of 0 the
    // start is already the end, so 0 of 0 completes too and the player is not stuck.
    for (const Case c : {Case{10, 9, false}, Case{10, 10, true}, Case{0, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.max));
        log.clear();
        auto slider = com::mirastel::components::core::create<com::mirastel::components::slider::Slider>();
        slider->setX(300);
        slider->setY(300);
        slider->setMax(c.max);
        slider->setCurrent(c.current);
        show(slider, 14004);
        start(makeGuide({{.window = 14, .target = 14004, .guideType = 5, .complete = 2}}));
        // The press is far from the slider at 300, 300: the place of the release does not matter,
        // just the slider's value at that moment.
        click(50, 50);  // a press released anywhere on the stage
        EXPECT_EQ(log.size(), c.completes ? 2u : 0u);
        StageManager::hideLayer(win);
        window->removeChild(slider.get());
    }
}

// There is no value to compare on a plain button, so even a press and release right on the target
// leaves the step open.
TEST_F(GuideTalkWinTest, ReleaseStepOnATargetThatIsNoSliderNeverCompletesByARelease) {
    stage->addChild(window);
    show(button(300, 300), 14004);
    start(makeGuide({{.window = 14, .target = 14004, .complete = 2}}));
    click(305, 305);
    EXPECT_TRUE(log.empty());
}

// The mask is opaque for content that is not spoken by an NPC and half transparent in the two
// other masked cases. An alpha of 0 in the table means that nothing is drawn, not that a
// transparent fill is.
TEST_F(GuideTalkWinTest, MaskOpacityFollowsContentAndNpcTalkAndNoMaskBlocksNothing) {
    stage->addChild(window);
    auto behind = button(200, 200);
    show(behind, 14001);
    struct Case {
        const char* what;
        std::string content;
        bool npcTalk, mask;
        double alpha;  // 0: nothing drawn
    };
    const Case cases[] = {
        {"content, no NPC talk", "text", false, true, 1.0},
        {"content, NPC talk", "text", true, true, 0.5},
        {"no content", "", false, true, 0.5},
        {"mask false", "text", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first step never completes, so the drawing that is examined is surely its own and
        // not that of the second step.
        start(makeGuide({{.content = c.content, .complete = 0, .npcTalk = c.npcTalk, .mask = c.mask},
                         {.complete = 4}}));
        const auto& items = maskDrawing().items();
        if (c.alpha == 0) {
            EXPECT_TRUE(items.empty());
            // With nothing drawn the mask has no area to hit, and the touch falls through to the
            // button behind it.
            EXPECT_EQ(hit(205, 205), behind) << "the overlay takes no touch";
        } else {
            ASSERT_EQ(items.size(), 1u);
            ASSERT_TRUE(items[0].fill);
            EXPECT_EQ(items[0].fill->style.color, 0x000001u);
            EXPECT_DOUBLE_EQ(items[0].fill->style.alpha, c.alpha);
            EXPECT_EQ(hit(205, 205), win->backgroundContainer);
        }
        StageManager::hideLayer(win);
    }
}

// The first target covers 400 to 500 by 300 to 400, the second 450 to 550 by 350 to 450. Their
// common part, 450 to 500 by 350 to 400, contains the point 475, 375, where the mask takes the
// touch.
TEST_F(GuideTalkWinTest, OverlappingHolesAreMaskedWhereTheyOverlap) {
    stage->addChild(window);
    auto a = button(400, 300, 100, 100);
    auto b = button(450, 350, 100, 100);
    show(a, 14010);
    show(b, 14011);
    start(makeGuide({{.window = 14, .target = 14010, .target2 = 14011, .complete = 1}}));
    EXPECT_EQ(hit(405, 305), a);
    EXPECT_EQ(hit(545, 445), b);
    EXPECT_EQ(hit(475, 375), win->backgroundContainer) << "the common part is covered again";
    click(530, 430);  // the second target completes too
    EXPECT_EQ(log, (std::vector<std::string>{"step", "done 7"}));
}

TEST_F(GuideTalkWinTest, HoleOfAControlInAScrolledListLiesWhereTheControlIsSeen) {
    auto page = std::make_shared<FakeWindow>();
    windows[4] = page;
    stage->addChild(page);
    auto list = std::make_shared<rt::Sprite>();
    list->setX(100);
    list->setY(200);
    // The scroll rectangle moves the content 150 px to the left and clips it, so a tile's x within
    // the list is no longer where it is seen.
    list->setScrollRect(rt::Rect{150, 0, 800, 200});  // scrolled 150 px on
    page->addChild(list);
    for (int id : {4001, 4002}) {
        SCOPED_TRACE(id);
        log.clear();
        auto tile = button(id == 4001 ? 300 : 500, 20, 100, 100);
        list->addChild(tile);
        page->controls[id] = tile;
        start(makeGuide({{.window = 4, .target = id, .guideType = 1, .complete = 1}}));
        // The list's place plus the tile's, less the scrolled distance: 100 + 300 - 150 = 250 for
        // the first tile and 450 for the second. Taps 5 px to either side of that edge show that
        // the hole begins there, and the pointer stands at the middle of the 100 px tile.
        const double seenX = 100 + tile->x() - 150;
        EXPECT_EQ(hit(seenX + 5, 225), tile);
        EXPECT_EQ(hit(seenX - 5, 225), win->backgroundContainer);
        EXPECT_DOUBLE_EQ(win->guideArrow->x(), seenX + 50);
        click(seenX + 5, 225);
        EXPECT_EQ(log, (std::vector<std::string>{"step", "done 7"}));
    }
}

// A single target in window 2 gets no hole. The mask moves into that window, directly beneath the
// target, which becomes the topmost child; afterwards both go back to where they were.
TEST_F(GuideTalkWinTest, SingleTargetOfTheMainButtonsIsRaisedAboveTheMaskAndPutBack) {
    auto bars = std::make_shared<FakeWindow>();
    bars->setX(40);
    windows[2] = bars;
    stage->addChild(bars);
    auto city = button(100, 500);
    auto hero = button(300, 500);
    bars->controls[2001] = city;
    bars->addChild(city);
    bars->addChild(hero);
    // One more child above the two buttons, so that neither of them is the topmost before the step
    // starts.
    bars->addChild(std::make_shared<rt::Sprite>());
    start(makeGuide({{.window = 2, .target = 2001, .complete = 1}}));
    EXPECT_EQ(bars->getChildAt(bars->numChildren() - 1), city);
    EXPECT_EQ(win->backgroundContainer->parent(), bars.get());
    EXPECT_EQ(bars->getChildIndex(win->backgroundContainer.get()), bars->numChildren() - 2);
    // Inside a window at x 40 the mask needs x -40 to begin at the stage's left edge; at 0 it
    // would leave a strip of 40 px open to touches.
    EXPECT_DOUBLE_EQ(win->backgroundContainer->x(), -40) << "still covers the screen from x 0";
    EXPECT_EQ(win->targetOldIndex(), 0);
    EXPECT_EQ(hit(20, 20), win->backgroundContainer);
    EXPECT_EQ(hit(350, 510), win->backgroundContainer) << "no hole: the other buttons are masked";
    EXPECT_EQ(hit(145, 505), city);
    click(145, 505);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "done 7"}));
    // The remembered index 0 brings the button back beneath its neighbours. Left on top, it would
    // have changed the window's drawing order for good.
    EXPECT_EQ(bars->getChildIndex(city.get()), 0);
    EXPECT_EQ(win->backgroundContainer->parent(), win.get());
    EXPECT_DOUBLE_EQ(win->backgroundContainer->x(), 0);
    EXPECT_EQ(win->targetOldIndex(), -1);
}

TEST_F(GuideTalkWinTest, StepWaitsForItsWindowAndShowsTheFullGuidanceOnceItOpens) {
    auto go = button(500, 300);
    show(go, 14004);
    start(makeGuide({{.window = 14, .target = 14004, .guideType = 1 | 8, .complete = 1}}));
    EXPECT_FALSE(win->guideArrow->parent());
    EXPECT_EQ(hit(505, 305), win->backgroundContainer) << "no hole yet";
    // The window goes in beneath the overlay, as the mask must still cover it apart from the hole.
    stage->addChildAt(window, 0);
    frameAfter(10);
    EXPECT_FALSE(win->guideArrow->parent()) << "the pointer comes 50 ms later";
    frameAfter(50);
    ASSERT_EQ(win->guideArrow->parent(), win.get());
    // The middle of the target: 500 + 50 across and 300 + 20 down.
    EXPECT_DOUBLE_EQ(win->guideArrow->x(), 550);
    EXPECT_DOUBLE_EQ(win->guideArrow->y(), 320);
    EXPECT_EQ(hit(505, 305), go);
    runFor(250);
    EXPECT_GT(go->colorTransform().redOffset, 0) << "glowing";

    // The window leaves: the pointer goes; it comes back with the window, once.
    stage->removeChild(window.get());
    EXPECT_FALSE(win->guideArrow->parent());
    stage->addChildAt(window, 0);
    runFor(100);
    EXPECT_EQ(win->guideArrow->parent(), win.get());
    // Counts how often the pointer occurs among the overlay's children, since the check of its
    // parent alone would not show a second entry after the window came back.
    int arrows = 0;
    for (const auto& c : win->children()) arrows += c == win->guideArrow;
    EXPECT_EQ(arrows, 1);
    click(505, 305);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "done 7"}));
    // The glow works on the control's own colour transform, so offset and multiplier must return
    // to 0 and 1 or the button would stay tinted.
    EXPECT_EQ(go->colorTransform().redOffset, 0) << "the glow ends with the step";
    EXPECT_EQ(go->colorTransform().redMultiplier, 1);
}

// The flag belongs to the first step but takes effect when that step completes. The second step
// has no mask, so the stage's switch is what keeps the tap from the other button.
TEST_F(GuideTalkWinTest, DisableActionKeepsEveryControlOffWhileTheNextTapAnywhereStepRuns) {
    stage->addChild(window);
    auto first = button(100, 100);
    auto other = button(700, 300);
    show(first, 14004);
    show(other, 14005);
    int otherClicks = 0;
    other->addEventListener(rt::MouseEvent::CLICK, this, "other", [&](rt::Event&) { ++otherClicks; });
    start(makeGuide({{.window = 14, .target = 14004, .complete = 1, .disable = true},
                     {.window = 0, .complete = 1, .mask = false}}));
    EXPECT_TRUE(stage->mouseChildren());
    click(110, 110);
    EXPECT_EQ(log, (std::vector<std::string>{"step"}));
    EXPECT_FALSE(stage->mouseChildren());
    // With mouseChildren off the stage itself still receives the tap, which is enough to complete
    // a tap step without a window.
    click(710, 310);  // the other control hears nothing, the step completes
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "step", "done 7"}));
}

TEST_F(GuideTalkWinTest, StepThatNeverCompletesTurnsTheInputOfEveryControlOff) {
    stage->addChild(window);
    show(button(100, 100), 14004);
    start(makeGuide({{.window = 14, .target = 14004, .complete = 0}}));
    EXPECT_FALSE(stage->mouseChildren());
    // Hiding the layer in the middle of a step clears that step; if the input stayed off here, the
    // whole game would no longer react.
    StageManager::hideLayer(win);
    EXPECT_TRUE(stage->mouseChildren()) << "clearing a step without disableAction turns it on";
}

TEST_F(GuideTalkWinTest, StepWithoutContentOrWindowKeepsTheOldMaskWithItsHoles) {
    stage->addChild(window);
    auto go = button(500, 300);
    show(go, 14004);
    start(makeGuide({{.window = 14, .target = 14004, .complete = 1}, {.complete = 4}}));
    // A copy, not a reference: the outline has to survive the change of step to be compared with
    // the one drawn afterwards.
    const auto before = maskDrawing().items().at(0).fill->contours;
    click(505, 305);
    ASSERT_EQ(log, (std::vector<std::string>{"step"}));
    ASSERT_EQ(maskDrawing().items().size(), 1u);
    EXPECT_EQ(maskDrawing().items()[0].fill->contours, before);
    // The hole is still open although the new step names no target, because the mask was not drawn
    // again.
    EXPECT_EQ(hit(505, 305), go);
}

TEST_F(GuideTalkWinTest, CompletionSignalCompletesOnlyASignalStep) {
    start(makeGuide({{.complete = 3}, {.complete = 1, .mask = false}}));
    click(10, 10);
    EXPECT_TRUE(log.empty());
    // The signal is an event sent to the overlay itself. The same object is dispatched twice,
    // first to the signal step and then to the tap step that follows it.
    rt::Event signal(rt::Event::COMPLETE);
    win->dispatchEvent(signal);
    EXPECT_EQ(log, (std::vector<std::string>{"step"}));
    win->dispatchEvent(signal);
    EXPECT_EQ(log, (std::vector<std::string>{"step"})) << "a tap step ignores the signal";
}

// The running step can never complete, so Skip is what ends the guide. The log shows the callback
// alone, without a step event for the running step or for the one still to come.
TEST_F(GuideTalkWinTest, SkipHidesTheOverlayAndCallsBackWithoutAStepEvent) {
    start(makeGuide({{.complete = 0}, {.complete = 4}}));
    EXPECT_FALSE(win->pbSkip->visible());
    win->setCanSkip(true);
    ASSERT_TRUE(win->pbSkip->visible());
    EXPECT_EQ(hit(win->pbSkip->x() + 10, win->pbSkip->y() + 10).get(), win->pbSkip.get());
    click(win->pbSkip->x() + 10, win->pbSkip->y() + 10);
    EXPECT_EQ(log, (std::vector<std::string>{"done 7"}));
    EXPECT_FALSE(onStage());
    // The guide ended in a step of the kind that turns the controls off, so Skip has to leave the
    // stage's input on.
    EXPECT_TRUE(stage->mouseChildren());
}

TEST_F(GuideTalkWinTest, GuideStartedOverAnotherDropsItWithoutItsCallback) {
    start(makeGuide({{.complete = 0}}, 1));
    // Started past the fixture's helper to give the second guide its own callback. The first
    // guide's "done" must not show up in the log, or its owner would take the dropped guide for a
    // finished one.
    StageManager::startGuide(makeGuide({{.complete = 4}}, 2), rt::Callback::of(this, "second", [this] { log.push_back("second"); }));
    runFor(600);
    click(300, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "second"}));
}

TEST_F(GuideTalkWinTest, GuideWithoutStepsStartsNothingAndBlocksNothing) {
    stage->addChild(window);
    auto b = button(200, 200);
    show(b, 14004);
    // A first guide with a mask and a step that never completes, so that there is something to
    // clear when the next start brings no steps.
    start(makeGuide({{.content = "x", .complete = 0}}));
    auto empty = std::make_shared<GuideVo>();
    // A list holding nothing but a null entry counts as empty, although its size is 1. A null
    // guide is tried at the end and has to leave the button reachable as well.
    empty->guideList.push_back(nullptr);
    start(empty);
    EXPECT_TRUE(maskDrawing().items().empty());
    EXPECT_EQ(hit(205, 205), b);
    start(nullptr);
    EXPECT_EQ(hit(205, 205), b);
}

}  // namespace
