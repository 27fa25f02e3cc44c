// The story copy page on the stage through the player's input path on the fake clock: marks and
// markers after progress updates, dragging and flicking, taps that select (or end a drag), the
// tutorial's marks, the clouds' drift and the marker's bob.
#include <gtest/gtest.h>

#include "enum/GuideControlsEnum.h"
#include "managers/StageManager.h"
#include "support/ExpeditionFixture.h"
#include "support/RoleState.h"
#include "view/layers/UILayer.h"
#include "view/worldMap/PlayerPositionInfo.h"

using view::army::CopySceneMap;

namespace {

// Fixture with the expedition window open on its story page. Its helpers turn what is on the
// display into copy ids and play pointer gestures on the fake clock.
class StoryCopyPageTest : public testsupport::ExpeditionTest {
protected:
    void SetUp() override {
        ExpeditionTest::SetUp();
        // The seed is set before the window opens, so what the page draws at random is the same in
        // every run.
        view::army::StoryCopyPage::seedRandom(3);
        openWindow();
    }
    // Closing and opening again makes the page pass through its showing step under the role state
    // set in the meantime, such as a new guide step.
    void reopen() {
        auto layer = managers::StageManager::uiLayer();
        layer->close(layer->expeditionWin());
        openWindow();
    }
    // A mark can be fetched even when its chapter is not on display. It then has no parent,
    // although its visibility and frame are already up to date.
    std::shared_ptr<rt::MovieClip> mark(int id) { return page().copyMap()->mark(id); }
    // Finds the copies that carry a marker by position, as a marker stands at its mark's x + 58
    // and y - 68. Only the 20 ids of the shown map are tried: map 0 covers 1 to 20, map 1 covers
    // 21 to 40. A marker standing anywhere else adds nothing to the list.
    std::vector<int> markerCopies() {
        std::vector<int> out;
        const int first = 20 * page().copyMap()->currentMap() + 1;
        for (const auto& m : page().markers())
            for (int id = first; id < first + 20; ++id)
                if (m->x() == mark(id)->x() + 58 && m->y() == mark(id)->y() - 68) out.push_back(id);
        return out;
    }
    rt::Point centre(int id) {
        const rt::Rect b = mark(id)->getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // A press at `from`, moves in steps of 20 px toward `toX` (one 50 ms frame each), a release.
    void gesture(rt::Point from, double toX, int heldMs) {
        input->pointerDown(0, from.x, from.y);
        const double step = toX < from.x ? -20 : 20;
        int steps = static_cast<int>(std::abs(toX - from.x) / 20);
        for (int i = 1; i <= steps; ++i) {
            // The hold time is spread over the moves and the release. For 60 px in 150 ms there
            // are 3 steps of 150 / 4 = 37 ms each.
            frameAfter(heldMs / (steps + 1));
            input->pointerMove(0, from.x + step * i, from.y);
        }
        // The last wait takes up the rounding, so the hold lasts exactly heldMs: 150 - 3 * 37 = 39
        // ms in the same example. The page tells a flick from a slow drag by time, so the total
        // has to be right.
        frameAfter(heldMs - steps * (heldMs / (steps + 1)));
        input->pointerUp(0, toX, from.y);
    }
    bool popUpShown() { return managers::StageManager::uiLayer()->playerInfoWin()->parent() != nullptr; }
};

TEST_F(StoryCopyPageTest, MarksAndMarkersFollowTheProgress) {
    EXPECT_EQ(page().copyMap()->numChildren(), 1 + 2 + 20 + 1) << "background, two clouds, chapter 1's marks, one marker";
    EXPECT_TRUE(mark(1)->visible()) << "no copy before it";
    EXPECT_EQ(mark(1)->currentFrame(), CopySceneMap::OPEN_FRAME);
    EXPECT_FALSE(mark(2)->visible());
    EXPECT_EQ(markerCopies(), std::vector<int>{1});

    finish({1});
    EXPECT_EQ(mark(1)->currentFrame(), CopySceneMap::FINISHED_FRAME);
    EXPECT_TRUE(mark(2)->visible());
    EXPECT_EQ(mark(2)->currentFrame(), CopySceneMap::OPEN_FRAME);
    EXPECT_EQ(markerCopies(), std::vector<int>{2});

    // Chapter 1 done: copy 21 opens on its map but gets its marker only once that map is shown.
    finish({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    EXPECT_TRUE(mark(21)->visible());
    EXPECT_EQ(mark(21)->currentFrame(), CopySceneMap::OPEN_FRAME);
    EXPECT_TRUE(markerCopies().empty());
    EXPECT_FALSE(mark(21)->parent());
    // Tabs count from 1 and maps from 0, so tab 2 shows map 1 with copies 21 to 40.
    window().changeCopyTab(2);
    EXPECT_EQ(mark(21)->parent(), page().copyMap().get());
    EXPECT_FALSE(mark(1)->parent());
    EXPECT_EQ(markerCopies(), std::vector<int>{21});
}

TEST_F(StoryCopyPageTest, AQuickReleaseFlicksThreeTimesItsTravel) {
    const rt::Point start{700, 600};
    gesture(start, 640, 150);
    EXPECT_EQ(page().offset(), 60) << "the map follows the finger";
    runFor(400);
    EXPECT_EQ(page().offset(), 240) << "then 180 more over 0.3 s";

    // A slow release stays where the finger left it; the flick is held at the greatest offset.
    gesture(start, 600, 400);
    runFor(400);
    // 240 from before plus the 100 px of this drag, with nothing added after the release.
    EXPECT_EQ(page().offset(), 340);
    // From 340, the drag's 600 px lead to 940 and a flick of three times that would pass the end
    // by far, so the offset must stop at the limit.
    gesture({1000, 600}, 400, 150);
    runFor(400);
    EXPECT_EQ(page().offset(), page().maxOffset());
    // The map's width less the width of the view, 1136 px.
    EXPECT_EQ(page().maxOffset(), 2272 - 1136);
}

TEST_F(StoryCopyPageTest, AReleaseWithinTenPixelsSelects) {
    finish({1});
    // The order matters: the longer travel has to come first, while nothing is selected. A
    // selection outlives the pop-up, so after the 8 px case the id would no longer be 0.
    for (const auto& [travel, selects] : {std::pair{12.0, false}, std::pair{8.0, true}}) {
        SCOPED_TRACE(travel);
        tips()->removeWin();
        // The mark's centre is worked out anew in each round, because the 12 px drag before may
        // have moved the map.
        const rt::Point at = centre(2);
        input->pointerDown(0, at.x, at.y);
        input->pointerMove(0, at.x + travel, at.y);
        input->pointerUp(0, at.x + travel, at.y);
        EXPECT_EQ(page().selectedCopyID(), selects ? 2 : 0);
        EXPECT_EQ(popUpShown(), selects);
    }
    EXPECT_EQ(managers::StageManager::uiLayer()->playerInfoWin()->copy(), config->getCopyByID(2));
}

TEST_F(StoryCopyPageTest, ScrollToCopyCentresItsMarkInAnyChapter) {
    // Copy 40 belongs to the second chapter while the first is on display, so the call has to
    // change the map as well as scroll.
    page().scrollToCopy(40);
    EXPECT_EQ(page().selectedCopyID(), 40);
    EXPECT_TRUE(popUpShown());
    runFor(400);
    // 568 is half the view's width, which puts the mark in the middle unless the map ends first.
    // The call for copy 5 below checks the other end, where the offset may not fall under 0.
    EXPECT_EQ(page().offset(), std::min(mark(40)->x() - 568, page().maxOffset()));
    tips()->removeWin();
    page().scrollToCopy(5);
    runFor(400);
    EXPECT_EQ(page().offset(), std::max(0.0, mark(5)->x() - 568));
    tips()->removeWin();
    // Ids that belong to no copy are ignored: the selection stays at 5 and no pop-up opens.
    for (int id : {0, 81}) {
        page().scrollToCopy(id);
        EXPECT_EQ(page().selectedCopyID(), 5);
        EXPECT_FALSE(popUpShown());
    }
    // Taking the page off clears the selection and leaves the pop-up alone.
    page().scrollToCopy(5);
    managers::StageManager::uiLayer()->close(managers::StageManager::uiLayer()->expeditionWin());
    EXPECT_EQ(page().selectedCopyID(), 0);
    EXPECT_TRUE(popUpShown());
    EXPECT_TRUE(page().clouds().empty());
}

TEST_F(StoryCopyPageTest, DuringTheTutorialOnlyTheMarksItNamesAnswer) {
    finish({1});
    // The step is set before the page is shown again, so that the page opens under the tutorial's
    // rules.
    testsupport::role::setGuideStep(10);
    reopen();
    gesture({700, 600}, 500, 150);
    runFor(400);
    EXPECT_EQ(page().offset(), 0) << "no dragging";
    click(mark(1));
    EXPECT_EQ(page().selectedCopyID(), 0);

    // This look-up does more than return the mark: it makes the mark answer clicks. The same click
    // had no effect just before.
    EXPECT_EQ(page().getControlsByID(enums::GuideControlsEnum::EXPEDITIONWIN_COPY1), mark(1));
    click(mark(1));
    EXPECT_EQ(page().selectedCopyID(), 1);
    tips()->removeWin();

    // Asking for the second mark moves that permission on, so the tutorial has one answering mark
    // at a time.
    EXPECT_EQ(page().getControlsByID(enums::GuideControlsEnum::EXPEDITIONWIN_COPY2), mark(2));
    click(mark(1));
    EXPECT_EQ(page().selectedCopyID(), 1) << "copy 1 no longer answers";
    click(mark(2));
    EXPECT_EQ(page().selectedCopyID(), 2);
    EXPECT_EQ(page().getControlsByID(4), nullptr);
}

TEST_F(StoryCopyPageTest, CloudsDriftOnePixelEveryTenthOfASecond) {
    ASSERT_EQ(page().clouds().size(), 2u);
    // A copy of the pointer, not a reference into the list, because clouds come and go while the
    // clock runs.
    const auto first = page().clouds()[0];
    EXPECT_EQ(page().copyMap()->getChildIndex(first.get()), 2) << "above the background";
    const double x = first->x();
    runFor(1000);
    EXPECT_NEAR(first->x(), x - 10, 1);
    for (const auto& c : page().clouds()) {
        // The digit at the end of a cloud's name decides its edge: odd ones touch the bottom of
        // the 640 px view, even ones the top.
        const int id = c->name().back() - '0';
        EXPECT_EQ(c->y(), id % 2 ? 640 - c->height() : 0) << c->name();
    }
    // A new cloud comes in at the right edge of the view every 80 s.
    runFor(80000 - 1000);
    // With the second already run above, exactly 80 s have passed. The newest cloud is the last in
    // the list.
    const auto& clouds = page().clouds();
    ASSERT_FALSE(clouds.empty());
    EXPECT_NEAR(clouds.back()->x(), page().offset() + 1136, 2);
}

TEST_F(StoryCopyPageTest, TheMarkerBobsTwentyFrames) {
    ASSERT_EQ(page().markers().size(), 1u);
    const auto arrow = page().markers()[0]->arrow();
    std::vector<double> seen;
    // One more frame than the cycle has: the arrow goes 2 to 20 in steps of 2, back from 19 to 1,
    // and the 21st value shows it starting over at 2.
    for (int i = 0; i < 21; ++i) {
        frameAfter(33);
        seen.push_back(arrow->y());
    }
    const std::vector<double> bob{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 19, 17, 15, 13, 11, 9, 7, 5, 3, 1, 2};
    EXPECT_EQ(std::vector<double>(seen.end() - 21, seen.end()), bob);
    // The marker must let taps through to the mark it belongs to.
    EXPECT_FALSE(page().markers()[0]->mouseEnabled());
}

}  // namespace
