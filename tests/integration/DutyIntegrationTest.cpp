// The task window and the check-in calendar against tools/localserver with the sample world,
// opened from the city and driven through the stage's hit test: a finished duty claimed comes
// back as diamonds, the green tip and a claimed row; a check-in adds a ticked day and holds
// today as the check-in date; pictures of the three tabs and of the calendar.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "managers/LocalSaveManager.h"
#include "managers/StageManager.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "model/task/DutyDataCache.h"
#include "support/GameSession.h"
#include "support/Golden.h"
#include "support/QuietCity.h"
#include "view/activity/RewardGrid.h"
#include "view/activity/RewardWin.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/duty/DutyItem.h"
#include "view/duty/DutyWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapButton.h"

namespace {

using managers::StageManager;

class DutyIntegrationTest : public testsupport::GameSessionTest {
protected:
    // The server's clock held at noon UTC on 20 January 2027, so that the calendar's date and the
    // check-in day are the same on every run.
    void SetUp() override {
        ASSERT_TRUE(server.started());
        ASSERT_TRUE(server.command("time 1800446400"));
        GameSessionTest::SetUp();
    }
    std::shared_ptr<view::duty::DutyWin> openTasks() {
        openFromMainMenu("pbDuty");
        auto win = StageManager::uiLayer()->dutyWin();
        EXPECT_TRUE(win->stage());
        return win;
    }
    // The check-in duty's Go on the task window's daily tab.
    std::shared_ptr<view::activity::RewardWin> openCalendar() {
        auto tasks = openTasks();
        click(tasks->tabDuty);
        settledFrames(2);
        auto row = dutyRow(*tasks, 1);
        EXPECT_TRUE(row && row->goShown());
        if (row) click(row->pbGo);
        settledFrames(20);
        auto win = StageManager::uiLayer()->rewardWin();
        EXPECT_TRUE(win->stage());
        return win;
    }
    std::shared_ptr<view::duty::DutyItem> dutyRow(const view::duty::DutyWin& win, int id) {
        for (const auto& row : win.shownRows())
            if (row->dutyID() == id) return row;
        return nullptr;
    }
    void picture(const char* name) {
        testsupport::quietCity(*StageManager::uiLayer()->cityMap());
        settledFrames(1);
        EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, name));
    }
};

// Role 1001: 500 diamonds, duty 3 finished and not claimed.
TEST_F(DutyIntegrationTest, AFinishedDutyClaimedPaysAndComesBackClaimed) {
    auto win = openTasks();
    ASSERT_TRUE(win->stage());
    click(win->tabDuty);
    settledFrames(2);
    auto row = dutyRow(*win, 3);
    ASSERT_TRUE(row && row->getRewardShown());
    click(row->pbGetReward);
    auto tips = StageManager::tipLayer();
    ASSERT_TRUE(until([tips] {
        const auto& shown = tips->floatTips();
        return !shown.empty() && shown.back()->text() == "领取成功" && shown.back()->color() == 0x00FF00;
    }));
    ASSERT_TRUE(until([] { return model::role::RoleDataCache::getInstance()->diamond() == 510; }));
    ASSERT_TRUE(until([] { return model::task::DutyDataCache::getInstance()->getMyDutyByID(3)->hasGetReward; }));
    row = dutyRow(*win, 3);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->receivedShown());
    EXPECT_FALSE(row->getRewardShown());
}

TEST_F(DutyIntegrationTest, ACheckInTicksTheNextDayAndHoldsToday) {
    auto win = openCalendar();
    ASSERT_TRUE(win->stage());
    auto* cache = model::task::DutyDataCache::getInstance();
    ASSERT_EQ(cache->checkDays(), 12);
    EXPECT_FALSE(win->cellOfDay(13)->checked());
    click(win->pbCheckIn);
    ASSERT_TRUE(until([cache] { return cache->checkDays() == 13; }));
    EXPECT_TRUE(win->cellOfDay(13)->checked());
    EXPECT_EQ(win->txCheckIn->text(), "13");
    const std::time_t now = static_cast<std::time_t>(model::global::ServerTimeData::currentServerTime() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(managers::LocalSaveManager::checkDate(), local.tm_mday);
    EXPECT_EQ(managers::LocalSaveManager::checkMonth(), local.tm_mon);
    // A second check-in the same day is the server's to refuse.
    EXPECT_TRUE(refused(31, [win, this] { click(win->pbCheckIn); }));
    EXPECT_EQ(cache->checkDays(), 13);
}

TEST_F(DutyIntegrationTest, GoldenThreeTabs) {
    auto win = openTasks();
    ASSERT_TRUE(win->stage());
    settledFrames(30);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "pictures compared in the default build";
#endif
    picture("duty_quest_tab");
    click(win->tabMission);
    settledFrames(10);
    picture("duty_mission_tab");
    click(win->tabDuty);
    settledFrames(10);
    picture("duty_daily_tab");
}

TEST_F(DutyIntegrationTest, GoldenCalendar) {
    auto win = openCalendar();
    ASSERT_TRUE(win->stage());
    settledFrames(30);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "pictures compared in the default build";
#endif
    picture("checkin_calendar");
}

}  // namespace
