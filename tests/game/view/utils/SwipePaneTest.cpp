/*
 * Checks the vertical and horizontal swipe panes: layout, scroll range, dragging, flicks, page
 * locking, list editing and the scroll events they send. Most tests build a pane of plain boxes,
 * put it on the stage, play a mouse gesture with a given duration and then let time run until the
 * settle tween has ended. Duration matters as much as distance, because a quick drag becomes a
 * flick while a slow one only moves the list. The last tests cover the scroll event by itself, its
 * copy and its text form.
 */
#include <gtest/gtest.h>

#include <optional>

#include "com/mirastel/components/events/ScrollEvent.h"
#include "support/UiFixture.h"
#include "view/utils/HSwipePane.h"
#include "view/utils/VSwipePane.h"

namespace {

using com::mirastel::components::core::create;
using com::mirastel::components::events::ScrollEvent;
using view::utils::HSwipePane;
using view::utils::ItemList;
using view::utils::VSwipePane;

// The filled rectangle gives the otherwise empty sprite its size.
rt::DisplayObjectPtr box(double w, double h) {
    auto s = std::make_shared<rt::Sprite>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

// Makes a new sprite for each entry, because a display object can have only one parent and so one
// place in a pane.
std::shared_ptr<ItemList> boxes(int n, double w, double h) {
    auto list = std::make_shared<ItemList>();
    for (int i = 0; i < n; ++i) list->push_back(box(w, h));
    return list;
}

// A vertical pane at (100, 100) showing 200 x 300; ten rows 60 high, 70 apart: extent 690.
class SwipePaneTest : public testsupport::UiTest {
protected:
    // The defaults give a freely scrolling pane with ten rows. With `lock` set it comes to rest on
    // whole pages of 300 instead.
    std::shared_ptr<VSwipePane> vpane(int items = 10, bool lock = false) {
        auto p = create<VSwipePane>();
        p->setX(100);
        p->setY(100);
        p->setPageSize({200, 300});
        p->setSpace(70);
        p->setLockToPage(lock);
        p->setItemList(boxes(items, 180, 60));
        stage->addChild(p);
        return p;
    }
    std::vector<double> scrolls;
    // Records the position each scroll event carries, so tests can check both how many events came
    // and what they said. The cast relies on SCROLL being sent as a ScrollEvent.
    void countScrolls(rt::EventDispatcher& pane) {
        pane.addEventListener(ScrollEvent::SCROLL, this, "scroll",
                              [this](rt::Event& e) { scrolls.push_back(static_cast<ScrollEvent&>(e).position()); });
    }
};

TEST_F(SwipePaneTest, VerticalLayoutGivesExtentPagesAndRange) {
    auto p = vpane();
    EXPECT_EQ(p->numChildren(), 10);
    EXPECT_EQ(p->getChildAt(3)->y(), 210);
    // The last row starts at 9 x 70 = 630 and is 60 high, which makes 690. That fills two pages of
    // 300 and part of a third, and the range ends at 690 - 300 = 390.
    EXPECT_DOUBLE_EQ(p->fullHeight(), 690);
    EXPECT_EQ(p->numPage(), 3);
    EXPECT_DOUBLE_EQ(p->maxPosition(), 390);
    ASSERT_TRUE(p->scrollRect());
    EXPECT_EQ(p->scrollRect()->height, 300);
}

TEST_F(SwipePaneTest, HorizontalPaddingStartsTheItemsAlsoWhenAppended) {
    auto p = create<HSwipePane>();
    p->setPageSize({300, 100});
    p->setSpace(90);
    p->setPadding(10);
    p->setLeading(5);
    p->setItemList(boxes(3, 80, 80));
    EXPECT_EQ(p->getChildAt(0)->x(), 10);
    EXPECT_EQ(p->getChildAt(2)->x(), 190);
    EXPECT_EQ(p->getChildAt(2)->y(), 5);
    p->appendItem(box(80, 80));
    // An appended item continues the same row: 10 + 3 x 90 = 280, and its right edge at 360 is the
    // new width.
    EXPECT_EQ(p->getChildAt(3)->x(), 280);
    EXPECT_DOUBLE_EQ(p->fullWidth(), 360);
    EXPECT_DOUBLE_EQ(p->maxPosition(), 70);  // 360 + 10 - 300
}

TEST_F(SwipePaneTest, DragThresholdIsStrictlyOverFiftyPixelsAndIsJudgedBeforeTheClick) {
    struct Case {
        double travel;
        bool drag;
    };
    for (auto c : {Case{50, false}, Case{51, true}, Case{20, false}}) {
        auto p = vpane();
        // Stays empty if no click arrives, so a missing click is told apart from a click with the
        // flag off.
        std::optional<bool> dragAtClick;
        // A row's click handler asks isDrag() to ignore the end of a swipe, so the flag must
        // already be settled when the click is sent.
        p->addEventListener(rt::MouseEvent::CLICK, this, "click", [&](rt::Event&) { dragAtClick = p->isDrag(); });
        // Pressed and released on the same row (the window follows the finger).
        drag({150, 292}, {150, 292 - c.travel}, 400);
        EXPECT_EQ(p->isDrag(), c.drag) << c.travel;
        ASSERT_TRUE(dragAtClick) << c.travel;
        EXPECT_EQ(*dragAtClick, c.drag) << c.travel;
        stage->removeChild(p);
    }
}

TEST_F(SwipePaneTest, OverDragShowsAnEighthAndSettlesBackInPointThreeSeconds) {
    auto p = vpane();
    press(150, 200);
    moveTo(150, 280);  // 80 px above the top
    // One eighth of the pull: -80 >> 3 = -10.
    EXPECT_DOUBLE_EQ(p->position(), -10);
    moveTo(150, 207);
    EXPECT_DOUBLE_EQ(p->position(), -1);  // -7 >> 3 rounds towards minus infinity
    moveTo(150, 280);
    clock().advance(400);
    release(150, 280);
    EXPECT_TRUE(p->isDrag());  // 80 px of travel
    EXPECT_TRUE(p->isScrolling());
    // The pane takes no mouse input while it settles and gets it back when the tween ends.
    EXPECT_FALSE(p->mouseEnabled());
    frameAfter(150);
    EXPECT_GT(p->position(), -10);
    EXPECT_LT(p->position(), 0);
    // The second 150 ms complete the 300 ms of the tween.
    frameAfter(150);
    EXPECT_DOUBLE_EQ(p->position(), 0);
    EXPECT_FALSE(p->isScrolling());
    EXPECT_TRUE(p->mouseEnabled());
}

TEST_F(SwipePaneTest, OverDragPastTheEndUsesTheEndAsBase) {
    auto p = vpane();
    p->setPosition(390);
    press(150, 300);
    moveTo(150, 220);
    // 80 px past the end show as 80 / 8 = 10 on top of 390.
    EXPECT_DOUBLE_EQ(p->position(), 400);
}

TEST_F(SwipePaneTest, FlickCarriesThreeTimesTheTravel) {
    struct Case {
        int ms;
        double travel;
        double end;
    };
    // Under 200 ms and over 50 px flicks; exactly 200 ms or 50 px does not. The window starts at 40,
    // so a 60 px drag leaves it at 100 when the finger lifts.
    for (auto c : {Case{150, 60, 280}, Case{199, 51, 244}, Case{200, 60, 100}, Case{150, 50, 90}}) {
        auto p = vpane();
        p->setPosition(40);
        drag({150, 350}, {150, 350 - c.travel}, c.ms);
        runFor(400);
        EXPECT_DOUBLE_EQ(p->position(), c.end) << c.ms << " ms, " << c.travel << " px";
        stage->removeChild(p);
    }
    auto p = vpane();
    p->setPosition(300);
    drag({150, 350}, {150, 250}, 100);  // 300 + 300 clamps to the end
    runFor(400);
    EXPECT_DOUBLE_EQ(p->position(), 390);
}

TEST_F(SwipePaneTest, PageLockedPaneSnapsAndFlicksByOnePage) {
    auto p = vpane(10, true);  // 690 / 300: three pages
    EXPECT_EQ(p->numPage(), 3);
    // Locked to pages, the range ends where the last page starts, (3 - 1) x 300 = 600, and not at
    // 690 - 300 = 390 as in the free pane.
    EXPECT_DOUBLE_EQ(p->maxPosition(), 600);
    drag({150, 350}, {150, 290}, 100);  // flick up: next page
    runFor(400);
    EXPECT_DOUBLE_EQ(p->position(), 300);
    EXPECT_EQ(p->pageIndex(), 1);
    drag({150, 350}, {150, 220}, 500);  // slow drag of 130 px: nearest page (430 -> 1)
    runFor(400);
    EXPECT_DOUBLE_EQ(p->position(), 300);
    // An index past the last page is clamped to it.
    p->setPageIndex(99);
    EXPECT_EQ(p->pageIndex(), 2);
    EXPECT_DOUBLE_EQ(p->position(), 600);
    drag({150, 350}, {150, 290}, 100);  // a flick on the last page snaps back to it
    runFor(400);
    EXPECT_DOUBLE_EQ(p->position(), 600);
}

// Two rows are 70 + 60 = 130 high, less than one page, so there is nowhere to scroll to.
TEST_F(SwipePaneTest, ShortPageLockedContentHasOnePageAndStaysPut) {
    auto p = vpane(2, true);
    EXPECT_EQ(p->numPage(), 1);
    EXPECT_DOUBLE_EQ(p->maxPosition(), 0);
    EXPECT_DOUBLE_EQ(p->position(), 0);
}

TEST_F(SwipePaneTest, APressStopsARunningSettleTween) {
    auto p = vpane();
    p->setPosition(100);
    drag({150, 350}, {150, 290}, 100);  // flick towards 280
    frameAfter(100);
    const double mid = p->position();
    EXPECT_GT(mid, 100);
    EXPECT_LT(mid, 280);
    // The press stops the tween where it is and gives the pane its mouse input back. The wait that
    // follows shows that nothing goes on moving the list.
    press(150, 350);  // the finger catches the list
    EXPECT_FALSE(p->isScrolling());
    EXPECT_TRUE(p->mouseEnabled());
    runFor(400);
    EXPECT_DOUBLE_EQ(p->position(), mid);
    release(150, 350);
}

TEST_F(SwipePaneTest, ScrollEventsPerStepDifferByAxis) {
    auto v = vpane();
    countScrolls(*v);
    press(150, 350);
    moveTo(150, 340);
    // The vertical pane sends two events for one mouse step, both with the new position, and one
    // for a position set by code. The horizontal pane below sends one and none, so a listener
    // cannot count steps the same way on both axes.
    EXPECT_EQ(scrolls, (std::vector<double>{10, 10}));
    release(150, 340);
    scrolls.clear();
    v->setPosition(50);
    EXPECT_EQ(scrolls.size(), 1u);

    stage->removeChild(v);
    auto h = create<HSwipePane>();
    h->setPageSize({300, 100});
    h->setSpace(90);
    h->setItemList(boxes(8, 80, 80));
    stage->addChild(h);
    scrolls.clear();
    countScrolls(*h);
    press(200, 50);
    moveTo(190, 50);
    EXPECT_EQ(scrolls, (std::vector<double>{10}));
    release(190, 50);
    scrolls.clear();
    h->setPosition(40);
    EXPECT_TRUE(scrolls.empty());
}

TEST_F(SwipePaneTest, ScrollToTheCurrentPositionCallsBackAtOnce) {
    auto p = vpane();
    int calls = 0;
    // The target is where the pane already stands, so no tween starts and the callback runs before
    // scrollTo returns. It adds its argument, so a sum of 5 means exactly one call.
    p->scrollTo(0, rt::Callback::of(this, "end", [&](const rt::Args& a) { calls += rt::arg<int>(a, 0); }), {5});
    EXPECT_EQ(calls, 5);
    EXPECT_FALSE(p->isScrolling());
    p->scrollTo(200);  // replaces the callback by none
    runFor(400);
    EXPECT_EQ(calls, 5);
    EXPECT_DOUBLE_EQ(p->position(), 200);
    p->setPosition(-20);
    // A position set by code is clamped to the range; the eighth of over-drag belongs to the mouse
    // alone.
    EXPECT_DOUBLE_EQ(p->position(), 0);
    p->setPosition(420);
    EXPECT_DOUBLE_EQ(p->position(), 390);
}

TEST_F(SwipePaneTest, ListEditingKeepsTheCallersArray) {
    auto p = vpane(3);
    // The pane works on the caller's own list, so edits on either side show on the other. Null
    // items and indexes outside the list are ignored here.
    auto list = p->itemList();
    p->appendItem(nullptr);
    p->insertAt(nullptr, 0);
    p->removeAt(-1);
    p->removeAt(p->itemCount());
    EXPECT_EQ(list->size(), 3u);
    p->appendItem(box(10, 10));
    EXPECT_EQ(list->size(), 4u);
    EXPECT_EQ(p->getChildAt(3)->y(), 210);
    p->insertAt(box(10, 10), 0);
    EXPECT_EQ(p->getChildAt(1)->y(), 70);
    // Unlike removeAt, insertAt does not ignore an index beyond the list: it throws, and the count
    // stays at 5.
    EXPECT_THROW(p->insertAt(box(1, 1), 99), std::out_of_range);
    list->push_back(nullptr);
    EXPECT_EQ(p->itemCount(), 6);
    p->removeAt(5);  // a null entry: the list shortens, nothing is laid out again
    EXPECT_EQ(p->itemCount(), 5);
    p->removeAt(0);
    // Of the five entries left after the null was dropped, four remain, and the first of them
    // moves up to 0.
    EXPECT_EQ(p->numChildren(), 4);
    EXPECT_EQ(p->getChildAt(0)->y(), 0);
}

// An empty list removes the children but not the measures: range and page count stay those of the
// ten rows, so they do not tell whether the pane has content.
TEST_F(SwipePaneTest, EmptyListEmptiesThePaneAndKeepsItsRange) {
    auto p = vpane();
    p->setPosition(120);
    p->setItemList(std::make_shared<ItemList>());
    EXPECT_EQ(p->numChildren(), 0);
    EXPECT_DOUBLE_EQ(p->maxPosition(), 390);
    EXPECT_EQ(p->numPage(), 3);
    p->setItemList(nullptr);
    EXPECT_EQ(p->numChildren(), 0);
}

TEST_F(SwipePaneTest, RemovingTheLastItemsAtTheEndMovesToTheNewEnd) {
    auto p = vpane();
    p->setPosition(390);
    p->removeAt(9);
    p->removeAt(8);
    // Eight rows end at 7 x 70 + 60 = 550, so the range ends at 250; the pane may not stay at 390,
    // where it would show empty space.
    EXPECT_DOUBLE_EQ(p->maxPosition(), 250);
    EXPECT_DOUBLE_EQ(p->position(), 250);
}

TEST_F(SwipePaneTest, ScrollingSwitchedOffLetsTheRunningDragFinish) {
    auto p = vpane();
    press(150, 350);
    // Switching off stops new drags only. The one already begun still moves the list to 50, while
    // the next press and move leave it there.
    p->setScrollEnabled(false);
    moveTo(150, 300);
    EXPECT_DOUBLE_EQ(p->position(), 50);
    clock().advance(400);
    release(150, 300);
    press(150, 350);
    moveTo(150, 250);
    EXPECT_DOUBLE_EQ(p->position(), 50);
    release(150, 250);
    p->setScrollEnabled(true);
    p->setScrollEnabled(true);  // listens once
    press(150, 350);
    moveTo(150, 340);
    EXPECT_DOUBLE_EQ(p->position(), 60);
    release(150, 340);
}

TEST_F(SwipePaneTest, LeavingTheStageMidDragEndsItWithoutAFlick) {
    auto p = vpane();
    press(150, 200);
    moveTo(150, 280);
    stage->removeChild(p);
    // The 80 px of travel would count as a drag on a normal release; leaving the stage clears the
    // flag instead.
    EXPECT_FALSE(p->isDrag());
    // The pane follows the mouse through a listener on the stage, which would outlast its removal
    // if it were not taken off.
    EXPECT_FALSE(stage->hasEventListener(rt::MouseEvent::MOUSE_MOVE));
    runFor(400);
    EXPECT_DOUBLE_EQ(p->position(), 0);  // settled back into range
}

TEST(ScrollEventTest, CopyAndTextForm) {
    // The arguments after the type are position, minimum and maximum, in that order.
    ScrollEvent e(ScrollEvent::SCROLL, 12, 0, 99);
    auto c = e.clone();
    EXPECT_EQ(c->type(), "component_scroll");
    EXPECT_EQ(c->position(), 12);
    EXPECT_EQ(c->maxPosition(), 99);
    EXPECT_FALSE(c->bubbles());
    EXPECT_EQ(e.toString(),
              "[ScrollEvent type=\"component_scroll\" position=12 minPosition=0 maxPosition=99 bubbles=false "
              "cancelable=false eventPhase=0]");
}

// Whole numbers are written without an exponent, even 1e15, fractions keep their digits, and minus
// zero prints as 0.
TEST(ScrollEventTest, TextFormPrintsNumbersInFull) {
    struct Case { double position, minPosition, maxPosition; const char* expected; };
    const Case cases[] = {
        {1234567, 0, 99, "position=1234567 minPosition=0 maxPosition=99"},
        {-12.5, -1e7, 1e15, "position=-12.5 minPosition=-10000000 maxPosition=1000000000000000"},
        {0.1, -0.0, 4294967295.0, "position=0.1 minPosition=0 maxPosition=4294967295"},
    };
    for (const Case& c : cases) {
        const std::string text = ScrollEvent(ScrollEvent::SCROLL, c.position, c.minPosition, c.maxPosition).toString();
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    }
}

}  // namespace
