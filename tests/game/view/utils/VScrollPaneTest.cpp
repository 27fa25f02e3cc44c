/*
 * Scrolls a list that shows long data through a few reused rows, and checks the rows, the entries
 * bound to them and the movement. The position is a pixel offset into the whole data; dividing it
 * by the row height gives the first entry shown, and the remainder shifts the window within that
 * row. An item event is sent when the first entry changes, not on each pixel moved. The later
 * tests drive the same position by press, move and release, where the time before the release
 * decides whether the list carries on.
 */
#include "view/utils/VScrollPane.h"

#include <gtest/gtest.h>

#include "com/mirastel/components/events/ScrollEvent.h"
#include "support/UiFixture.h"

namespace {

using com::mirastel::components::events::ScrollEvent;
using view::utils::VScrollPane;

// A row that remembers what it shows.
class Row : public interfaces::IScrollPaneRenderer {
public:
    // The filled area gives presses something to hit. It is 60 high in a step of 70, which leaves
    // a 10 px gap between rows.
    Row() : view(std::make_shared<rt::Sprite>()) {
        view->graphics().beginFill(0x446688);
        view->graphics().drawRect(0, 0, 580, 60);
        view->graphics().endFill();
    }
    void show(rt::DisplayObjectContainer* c) override {
        if (c) c->addChild(view);
    }
    void remove() override {
        if (auto* p = view->parent()) p->removeChild(view);
    }
    const std::any& data() const override { return data_; }
    void setData(const std::any& v) override { data_ = v; }
    double x() const override { return view->x(); }
    void setX(double v) override { view->setX(v); }
    double y() const override { return view->y(); }
    void setY(double v) override { view->setY(v); }
    // -1 stands for a row without an entry. Entries must hold an int, since any_cast throws for
    // another type.
    int shown() const { return data_.has_value() ? std::any_cast<int>(data_) : -1; }
    std::shared_ptr<rt::Sprite> view;
    std::any data_;
};

VScrollPane::DataListPtr entries(int n) {
    auto d = std::make_shared<VScrollPane::DataList>();
    // Each value equals its index, so what a row shows names the entry bound to it.
    for (int i = 0; i < n; ++i) d->push_back(i);
    return d;
}

// Row height 70, page 580 x 323, at (100, 100).
class VScrollPaneTest : public testsupport::UiTest {
protected:
    std::shared_ptr<VScrollPane> list(int n = 10) {
        auto l = std::make_shared<VScrollPane>(VScrollPane::rendererOf<Row>());
        l->setX(100);
        l->setY(100);
        l->setSpace(70);
        l->setPageSize({580, 323});
        if (n >= 0) l->setDataProvider(entries(n));
        // The listener is added after the data is set, so itemScrolls records what the test does
        // and not the first fill. Lists made in the same test share this one record.
        l->addEventListener(ScrollEvent::ITEM_SCROLL, this, "items", [this](rt::Event& e) {
            auto& s = static_cast<ScrollEvent&>(e);
            itemScrolls.push_back({s.position(), s.maxPosition()});
        });
        stage->addChild(l);
        return l;
    }
    // The cast is valid because list() builds its panes with Row as the renderer.
    static int shown(const VScrollPane& l, size_t row) { return static_cast<Row&>(*l.rows()[row]).shown(); }
    std::vector<std::pair<double, double>> itemScrolls;
};

TEST_F(VScrollPaneTest, RowCountIsAPagePlusOneAtMost) {
    struct Case {
        int entries;
        size_t rows;
        double maxDrag;
    };
    // A page of 323 over rows of 70 holds four whole rows and part of a fifth, so 5 per page and
    // at most 6 rows. The drag end is entries * 70 - 323, not below 0: 10 entries give 377, while
    // 3 fill 210 and cannot be dragged.
    for (auto c : {Case{10, 6, 377}, Case{3, 3, 0}, Case{5, 5, 27}, Case{6, 6, 97}, Case{1000, 6, 69677}}) {
        auto l = list(c.entries);
        EXPECT_EQ(l->itemPerPageCount(), 5);
        EXPECT_EQ(l->rows().size(), c.rows) << c.entries;
        EXPECT_DOUBLE_EQ(l->maxDragPosition(), c.maxDrag) << c.entries;
        for (size_t i = 0; i < l->rows().size(); ++i) EXPECT_EQ(l->rows()[i]->y(), 70.0 * i);
    }
}

TEST_F(VScrollPaneTest, PositionMovesTheWindowInsideOneRowAndRebindsOnChange) {
    auto l = list();
    l->setPosition(60);
    // 60 is less than one row, so entry 0 is still first and no event is sent.
    EXPECT_TRUE(itemScrolls.empty());
    EXPECT_DOUBLE_EQ(l->window().y, 60);
    l->setPosition(377);
    // 377 = 5 * 70 + 27: entry 5 is first and the window is shifted by 27. The event carries that
    // index and the entry count.
    EXPECT_EQ(l->startIndex(), 5);
    EXPECT_DOUBLE_EQ(l->window().y, 27);
    EXPECT_EQ(shown(*l, 0), 5);
    EXPECT_EQ(shown(*l, 5), -1);  // entry 10 does not exist
    EXPECT_EQ(itemScrolls, (std::vector<std::pair<double, double>>{{5, 10}}));
    l->setPosition(360);
    EXPECT_EQ(itemScrolls.size(), 1u);  // still entry 5 first: no event
}

TEST_F(VScrollPaneTest, StartIndexScrollsToTheLastStartAtMost) {
    auto l = list();
    struct Case {
        int index;
        double position;
    };
    // Index 3 gives 3 * 70 = 210 and -2 is raised to 0. Indices 4 and 50 both land on 5 * 70 =
    // 350, short of the 377 that a drag can reach.
    for (auto c : {Case{50, 350}, Case{4, 350}, Case{3, 210}, Case{-2, 0}}) {
        l->setStartIndex(c.index);
        EXPECT_DOUBLE_EQ(l->position(), c.position) << c.index;
    }
    auto small = list(3);
    small->setStartIndex(2);
    EXPECT_DOUBLE_EQ(small->position(), 0);
}

TEST_F(VScrollPaneTest, ReplacingTheData) {
    auto l = list();
    l->setStartIndex(5);
    itemScrolls.clear();
    l->setDataProvider(entries(8));  // still reaches past entry 5: nothing moves
    // The position is kept although the drag end for 8 entries is 8 * 70 - 323 = 237.
    EXPECT_DOUBLE_EQ(l->position(), 350);
    EXPECT_TRUE(itemScrolls.empty());
    l->setDataProvider(entries(4));  // shorter than the start index
    EXPECT_EQ(l->rows().size(), 4u);
    EXPECT_EQ(l->startIndex(), 0);
    EXPECT_EQ(shown(*l, 0), 0);
    EXPECT_EQ(itemScrolls.back(), (std::pair<double, double>{0, 4}));
    auto withNulls = std::make_shared<VScrollPane::DataList>(*entries(4));
    (*withNulls)[1].reset();
    l->setDataProvider(withNulls);
    EXPECT_EQ(shown(*l, 1), -1);
    l->setDataProvider(nullptr);
    EXPECT_EQ(l->numChildren(), 0);
    l->setDataProvider(entries(4));
    EXPECT_EQ(l->numChildren(), 4);
    l->setDataProvider(entries(0));
    EXPECT_TRUE(l->rows().empty());
}

TEST_F(VScrollPaneTest, RubberBandAndSettleBack) {
    auto l = list();
    press(300, 200);
    moveTo(300, 280);
    // Pulling 80 px down at the top moves the position by the full 80, but the window by an
    // eighth: -80 >> 3 = -10.
    EXPECT_DOUBLE_EQ(l->position(), -80);
    EXPECT_DOUBLE_EQ(l->window().y, -10);
    // The wait makes this a slow release, so the list settles back without being carried on by a
    // flick.
    clock().advance(400);
    release(300, 280);
    EXPECT_FALSE(l->mouseEnabled());
    runFor(300);
    EXPECT_DOUBLE_EQ(l->position(), 0);
    EXPECT_TRUE(l->mouseEnabled());
    auto small = list(3);
    // Both lists lie at the same place, so the first one leaves before the small one is pressed.
    stage->removeChild(l);
    press(300, 300);
    moveTo(300, 200);
    EXPECT_DOUBLE_EQ(small->window().y, 12);  // 100 >> 3 past an end of 0
    clock().advance(400);
    release(300, 200);
    runFor(300);
    EXPECT_DOUBLE_EQ(small->position(), 0);
}

TEST_F(VScrollPaneTest, FlickCarriesOnAndASlowReleaseStaysMidRow) {
    auto l = list();
    drag({300, 350}, {300, 290}, 100);  // 60 px in 100 ms: 60 + 180
    runFor(400);
    EXPECT_DOUBLE_EQ(l->position(), 240);
    // 240 = 3 * 70 + 30: the flick ends part way into entry 3 and is not aligned to a row.
    EXPECT_EQ(l->startIndex(), 3);
    drag({300, 350}, {300, 325}, 400);  // slow: stays where the finger left it
    runFor(400);
    // The slow drag adds just its own 25 px: 240 + 25 = 265, which is 55 px into entry 3.
    EXPECT_DOUBLE_EQ(l->position(), 265);
    EXPECT_DOUBLE_EQ(l->window().y, 55);
}

TEST_F(VScrollPaneTest, APressStopsTheSettleTween) {
    auto l = list();
    drag({300, 350}, {300, 290}, 100);
    frameAfter(100);
    // Taken while the flick is still moving the list; a tween that survived the press would change
    // the position during the next 400 ms.
    const double mid = l->position();
    press(300, 130);  // on a row: the list's own background takes no presses while it settles
    runFor(400);
    EXPECT_DOUBLE_EQ(l->position(), mid);
    // Settling turns the mouse off, so a press that cuts it short has to turn it on again, as the
    // tween's end is not reached.
    EXPECT_TRUE(l->mouseEnabled());
    release(300, 130);
}

}  // namespace
