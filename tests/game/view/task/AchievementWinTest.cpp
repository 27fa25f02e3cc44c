// The achievements window on the main game layer with the sample configuration (plus a row of
// order 7), driven through the stage's hit test: which rows are listed and in what order, their
// backgrounds and marks, the claim taps, updates while open and the king's level-up effect.
#include <gtest/gtest.h>

#include <vector>

#include "controller/AchievementController.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/task/AchievementDataCache.h"
#include "support/CityFixture.h"
#include "effect/EffectPlayer.h"
#include "view/layers/UILayer.h"
#include "view/task/AchievementItem.h"
#include "view/task/AchievementWin.h"

using model::task::AchievementDataCache;
using testsupport::Bytes;
using view::task::AchievementItem;

namespace {

// Builds one achievement state as the server would report it. Finished and claimed are independent
// flags, so a row can be claimed without being finished, as row 4 is in the fixture.
protocol::achievement::AchievementDetailMessage state(int32_t id, bool finished, bool claimed, int32_t progress = 0) {
    protocol::achievement::AchievementDetailMessage m;
    m.id = id;
    m.isFinished = finished;
    m.isGetReward = claimed;
    m.currentProgress = progress;
    return m;
}

// Opens the achievements window in a city layer over seven known states and reads the result from
// its rows and from the packets sent. Of the seven, 3 and 7 can be claimed, 5 is unfinished, and
// 1, 2, 4 and 61 are already claimed. Tests change a state by updating the cache, as a server
// reply would, and reopen the window when they need the list built again.
class AchievementWinTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        auto* config = managers::ConfigDataCache::getInstance();
        // A copy of row 1 with its own id, order and name; changing the shared row itself would
        // alter achievement 1.
        auto seven = std::make_shared<model::config::task::AchievementVo>(*config->getAllAchievements().get(1));
        seven->id = 7;
        seven->order = 7;
        seven->name = "Seven";
        config->achievementData.put("7", seven);
        // Called for its effect alone: the instance has to exist before the taps.
        controller::AchievementController::getInstance();
        layer = showCity();
        win = layer->achievementWin();
        // Sample orders equal their ids (1-5, 61); 7 has order 7.
        AchievementDataCache::getInstance()->updateAchievements(
            {state(1, true, true), state(2, true, true), state(4, false, true), state(61, true, true), state(3, true, false, 3),
             state(7, true, false, 1), state(5, false, false, 4)});
        // Drops what the setup wrote, so sent() later holds just the packets caused by the test.
        fake().takeWritten();
    }
    void open() { layer->open(win, false); }
    std::vector<int32_t> listed() const {
        std::vector<int32_t> ids;
        for (const auto& row : win->rows()) ids.push_back(row->achievement()->id);
        return ids;
    }
    // Returns null for an id that is not listed, so a test may dereference it only for a row it
    // knows is there.
    std::shared_ptr<AchievementItem> rowOf(int32_t id) const {
        for (const auto& row : win->rows())
            if (row->achievement()->id == id) return row;
        return nullptr;
    }
    // Raises the event directly on the role cache; the king's stored level is not changed.
    void levelUp() {
        events::RoleDataEvent e(events::RoleDataEvent::KING_LEVL_UP);
        model::role::RoleDataCache::getInstance()->dispatchEvent(e);
    }

    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<view::task::AchievementWin> win;
};

TEST_F(AchievementWinTest, FinishedRowsLeadInDescendingOrderWithBackgroundsByIndex) {
    open();
    // Claimed rows are left out, even the unfinished 4. Then come the finished ones from high to
    // low order, 7 and 3, and the unfinished 5 last.
    ASSERT_EQ(listed(), (std::vector<int32_t>{7, 3, 5}));
    // Indexes in the full list: 3 is 2nd (dark), 5 is 4th (dark), 7 is 5th (light).
    const struct {
        int32_t id;
        const char* background;
        const char* icon;
        bool marker;
    } rows[] = {
        {7, AchievementItem::BACKGROUND_LIGHT, AchievementItem::CAN_GET_REWARD, true},
        {3, AchievementItem::BACKGROUND_DARK, AchievementItem::CAN_GET_REWARD, true},
        {5, AchievementItem::BACKGROUND_DARK, AchievementItem::CAN_NOT_GET_REWARD, false},
    };
    // Counting from zero in the full list 1, 2, 3, 4, 5, 7, 61 puts 3 at index 2, 5 at 4 and 7 at
    // 5, so even is dark and odd is light. Colours taken from the listed positions would alternate
    // and could not give two dark rows in succession.
    for (size_t i = 0; i < 3; ++i) {
        auto row = win->rows()[i];
        EXPECT_EQ(row->backgroundName(), rows[i].background) << rows[i].id;
        EXPECT_EQ(row->stateIconName(), rows[i].icon) << rows[i].id;
        EXPECT_EQ(row->canRecieve->visible(), rows[i].marker) << rows[i].id;
        EXPECT_DOUBLE_EQ(row->y(), 90.0 * static_cast<double>(i)) << rows[i].id;
    }
    EXPECT_EQ(rowOf(5)->txDescription->text(), rowOf(5)->achievement()->description);
    ASSERT_TRUE(rowOf(5)->progressBitmap->bitmapData());
    // The left margin counted twice plus the name's width must fit, so a name drawn too wide or
    // pushed to the right fails.
    EXPECT_LE(rowOf(5)->nameBitmap->x() * 2 + rowOf(5)->nameBitmap->bitmapData()->width(), AchievementItem::NAME_WIDTH);
}

TEST_F(AchievementWinTest, EachTapOnAClaimableRowClaimsOthersSendNothing) {
    open();
    click(rowOf(7));
    // The first tap does not mark the row as claimed. Until the cache is updated the row stays
    // claimable, so this tap sends a second, identical packet.
    click(rowOf(7));
    click(rowOf(5));
    const auto s = sent();
    ASSERT_EQ(s.size(), 2u) << "no cool-down; the unfinished row sends nothing";
    for (const auto& p : s) {
        EXPECT_EQ(p.command, 58);
        // The body is the achievement id alone, in one byte.
        EXPECT_EQ(p.body, (Bytes{0x07}));
    }
    // Claimed while open: the row shows it and stays until the next opening.
    AchievementDataCache::getInstance()->updateAchievements({state(7, true, true, 1)});
    EXPECT_EQ(rowOf(7)->stateIconName(), AchievementItem::HAS_GET_REWARD);
    EXPECT_FALSE(rowOf(7)->canRecieve->visible());
    click(rowOf(7));
    EXPECT_TRUE(sent().empty());
    layer->close(win);
    open();
    EXPECT_EQ(listed(), (std::vector<int32_t>{3, 5}));
    // Row 5 goes straight from unfinished to claimed here, and after reopening nothing is left to
    // list.
    AchievementDataCache::getInstance()->updateAchievements({state(3, true, true), state(5, true, true)});
    layer->close(win);
    open();
    EXPECT_TRUE(listed().empty());
}

TEST_F(AchievementWinTest, ALevelUpPlaysOneEffectAndHoldsTheCloseButtonUntil2000msAfterTheLast) {
    levelUp();
    EXPECT_FALSE(win->levelUpEffect()) << "closed: nothing plays";
    open();
    levelUp();
    // This pointer also keeps the effect alive after the window drops it, so its parent can still
    // be checked at the end.
    auto effect = win->levelUpEffect();
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->parent(), win.get());
    click(win->pbClose);
    EXPECT_TRUE(win->stage()) << "the close button does nothing meanwhile";
    runFor(1500);
    // Restarts the 2000 ms wait. Counted from the first level-up, the check below is at 3000 ms
    // and would find no effect under the first timer; counted from this one it is at 1500 ms.
    levelUp();
    EXPECT_EQ(win->levelUpEffect(), effect) << "one effect";
    runFor(1500);
    EXPECT_EQ(win->levelUpEffect(), effect) << "the timer was armed again";
    // Brings the time since the second level-up to 2100 ms, just past the limit, so the effect is
    // gone and the close button works again.
    runFor(600);
    EXPECT_FALSE(win->levelUpEffect());
    EXPECT_FALSE(effect->parent());
    click(win->pbClose);
    EXPECT_FALSE(win->stage());
}

}  // namespace
