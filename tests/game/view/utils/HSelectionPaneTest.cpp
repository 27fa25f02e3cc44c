/*
 * Checks a horizontal strip in which the item under a fixed mark is selected, enlarged and given
 * extra room. Each test builds the same strip of 60 x 60 items, waits until its first snap to item
 * 0 has ended, then moves it by position or by mouse and reads the selection, the item places and
 * the recorded change events. The expected numbers follow from the fixture's spacing, padding and
 * selection sizes, so changing one of those settings shifts most of them.
 */
#include "view/utils/HSelectionPane.h"

#include <gtest/gtest.h>

#include "support/UiFixture.h"

namespace {

using com::mirastel::components::core::create;
using view::utils::HSelectionPane;
using view::utils::ItemList;

// The battle end window's strip: spacing 65, leading 19, padding 10, selectionSpace 20, page
// 398 x 84, selection rectangle (0, 0, 84, 84); items 60 x 60.
class HSelectionPaneTest : public testsupport::UiTest {
protected:
    std::shared_ptr<HSelectionPane> strip(int n = 5) {
        auto p = create<HSelectionPane>();
        p->setPageSize({398, 84});
        p->setSpace(65);
        p->setLeading(19);
        p->setPadding(10);
        p->setSelectionSpace(20);
        p->setSelectionRect(rt::Rect{0, 0, 84, 84});
        auto list = std::make_shared<ItemList>();
        for (int i = 0; i < n; ++i) {
            auto s = std::make_shared<rt::Sprite>();
            s->graphics().beginFill(0x808080);
            s->graphics().drawRect(0, 0, 60, 60);
            s->graphics().endFill();
            list->push_back(s);
        }
        p->setItemList(list);
        stage->addChild(p);
        // The listener holds a plain pointer, since a shared one stored inside the pane would keep
        // the pane alive for ever.
        p->addEventListener(rt::Event::CHANGE, this, "change", [this, raw = p.get()](rt::Event&) { changes.push_back(raw->selectedIndex()); });
        runFor(400);  // the layout's snap to item 0
        return p;
    }
    std::vector<int> changes;
};

TEST_F(HSelectionPaneTest, LayoutOfTheStripAndItsRange) {
    auto p = strip();
    // With item 0 selected the items start at 10, 114, 179, 244 and 309, and 309 + 60 = 369. The
    // range ends one selection width earlier: 369 - 84 = 285.
    EXPECT_DOUBLE_EQ(p->fullWidth(), 369);
    EXPECT_DOUBLE_EQ(p->maxPosition(), 285);
    EXPECT_DOUBLE_EQ(p->minPosition(), 0);
    EXPECT_EQ(p->numPage(), 5);
    EXPECT_TRUE(p->lockToPage());
    // Page locking cannot be switched off here; the call has no effect.
    p->setLockToPage(false);
    EXPECT_TRUE(p->lockToPage());
}

TEST_F(HSelectionPaneTest, SelectedItemGrowsAndTheRestMoveAside) {
    auto p = strip();
    p->setPosition(140);  // the mark finds item 2
    EXPECT_EQ(p->selectedIndex(), 2);
    // The selected item starts at 10 + 2 x 65 = 140. The next one follows after its grown width
    // and the selection space, 140 + 84 + 20 = 244, and from there the spacing is 65 again.
    const double xs[] = {10, 75, 140, 244, 309};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(p->getChildAt(i)->x(), xs[i]) << i;
    EXPECT_DOUBLE_EQ(p->getChildAt(2)->width(), 84);
    EXPECT_DOUBLE_EQ(p->getChildAt(2)->height(), 84);
    EXPECT_DOUBLE_EQ(p->getChildAt(2)->y(), 0);
    EXPECT_DOUBLE_EQ(p->getChildAt(3)->y(), 19);
    EXPECT_DOUBLE_EQ(p->getChildAt(3)->scaleX(), 1);
    EXPECT_EQ(p->selectedItem(), p->getChildAt(2));
}

TEST_F(HSelectionPaneTest, MarkBoundaryAndChangeNotifications) {
    auto p = strip();
    changes.clear();
    // The mark lies 42, half the selection width, right of the position: 97 + 42 = 139 is still
    // short of item 2, which begins at 10 + 2 x 65 = 140, and 98 reaches it. Setting 98 again
    // sends no event.
    p->setPosition(97);
    EXPECT_EQ(p->selectedIndex(), 1);
    p->setPosition(98);
    EXPECT_EQ(p->selectedIndex(), 2);
    p->setPosition(98);
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}

TEST_F(HSelectionPaneTest, DragRubberBandIsAThirtySecondAndReleaseSnaps) {
    auto p = strip();
    press(300, 40);
    moveTo(300 - 285 - 64, 40);
    EXPECT_DOUBLE_EQ(p->position(), 287);
    moveTo(-300, 40);
    // The strip rests at 10, so 600 px of travel lead to 610, which is 325 past the end; 325 / 32
    // gives 10 whole pixels, and 285 + 10 = 295.
    EXPECT_DOUBLE_EQ(p->position(), 295);
    EXPECT_EQ(p->selectedItem(), nullptr);  // the mark lies beyond the last item
    clock().advance(500);
    release(-300, 40);
    EXPECT_TRUE(p->isDrag());
    runFor(400);
    EXPECT_EQ(p->selectedIndex(), 4);
    EXPECT_DOUBLE_EQ(p->position(), 10 + 65 * 4);
}

TEST_F(HSelectionPaneTest, DragFlagIsStrictlyOverTenPixels) {
    auto p = strip();
    for (auto [travel, drag] : {std::pair{10.0, false}, std::pair{11.0, true}}) {
        this->drag({200, 40}, {200 - travel, 40}, 400);
        EXPECT_EQ(p->isDrag(), drag) << travel;
        // Lets the snap finish, so that the second drag starts from rest.
        runFor(400);
    }
}

TEST_F(HSelectionPaneTest, FlickMovesThreeItemsPerSpacingOfTravel) {
    auto p = strip();
    drag({300, 40}, {200, 40}, 100);  // 100 px to the left from item 0: 4.6 -> item 4
    runFor(400);
    EXPECT_EQ(p->pageIndex(), 4);
    EXPECT_EQ(p->selectedIndex(), 4);
}

TEST_F(HSelectionPaneTest, EveryLayoutReturnsToItemZeroWithATween) {
    auto p = strip();
    p->setPosition(200);
    changes.clear();
    // The value is the same as before, yet setting it lays the strip out anew: the position drops
    // to 0 at once and a tween then brings it to item 0's resting place at 10.
    p->setSpace(65);
    EXPECT_DOUBLE_EQ(p->position(), 0);
    EXPECT_TRUE(p->isScrolling());
    runFor(400);
    EXPECT_DOUBLE_EQ(p->position(), 10);
    EXPECT_EQ(p->selectedIndex(), 0);
}

}  // namespace
