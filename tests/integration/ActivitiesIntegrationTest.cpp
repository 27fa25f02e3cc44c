// Achievements and the activity windows against tools/localserver with the sample world, opened
// from the city's main menu or as the city's buttons open them, and driven through the stage's
// hit test: the login streak claimed, an achievement claimed for its diamonds, a compensation gift
// claimed, a gift code redeemed, and pictures of the five windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/role/RoleDataCache.h"
#include "support/GameSession.h"
#include "support/Golden.h"
#include "support/QuietCity.h"
#include "view/activity/DailyRewardItem.h"
#include "view/activity/DailyRewardWin.h"
#include "view/activity/ExchangeWin.h"
#include "view/activity/PotionCardView.h"
#include "view/activity/PotionWin.h"
#include "view/activity/RecieveItem.h"
#include "view/activity/RecieveWin.h"
#include "view/city/CityMap.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/task/AchievementItem.h"
#include "view/task/AchievementWin.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/BitmapLabel.h"

namespace {

using managers::StageManager;

class ActivitiesIntegrationTest : public testsupport::GameSessionTest {
protected:
    // What the city's reward button of the window does (the reward buttons' own taps are covered in
    // the city's tests).
    void openWindow(const rt::DisplayObjectPtr& win) {
        settledFrames(5);
        StageManager::uiLayer()->open(win);
        settledFrames(40);
    }
    bool greenTip(int32_t textID) {
        const std::string wanted = managers::LanguageManager::getInternalString(textID).value_or("?");
        return until([&] {
            for (const auto& t : StageManager::tipLayer()->floatTips())
                if (t->text() == wanted && t->color() == 0x00FF00) return true;
            return false;
        });
    }
    void expectGolden(const char* name) {
#if defined(__SANITIZE_ADDRESS__)
        (void)name;  // pictures are compared in the default build only
#else
        testsupport::quietCity(*StageManager::uiLayer()->cityMap());
        settledFrames(1);
        EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, name));
#endif
    }
};

// The second sample account: a streak day 3, finished achievements 1 and 3, gifts 1, 3 and 5.
class CalActivitiesIntegrationTest : public ActivitiesIntegrationTest {
protected:
    std::string userName() const override { return "cal"; }
    // The streak window of the entry, claimed.
    void claimStreak() {
        auto win = StageManager::uiLayer()->dailyRewardWin();
        ASSERT_TRUE(until([&] { return win->stage() != nullptr; }));
        settledFrames(30);
        click(win->pbSignIn);
        ASSERT_TRUE(until([&] { return win->stage() == nullptr; }));
        // Its green tip floats away before the next picture.
        ASSERT_TRUE(until([] { return StageManager::tipLayer()->floatTips().empty(); }));
    }
};

TEST_F(CalActivitiesIntegrationTest, TheStreakWindowOfTheEntryIsClaimed) {
    auto win = StageManager::uiLayer()->dailyRewardWin();
    ASSERT_TRUE(until([&] { return win->stage() != nullptr; }));
    settledFrames(40);
    EXPECT_TRUE(win->cards()[2]->isToday());
    EXPECT_TRUE(win->cards()[1]->hasGet());
    expectGolden("login_streak");
    click(win->pbSignIn);
    ASSERT_TRUE(until([&] { return win->stage() == nullptr; }));
    EXPECT_TRUE(greenTip(enums::InternalLanguageEnum::GET_DAILY_REWARD_SUCCESS));
}

TEST_F(CalActivitiesIntegrationTest, AFinishedAchievementIsClaimedForItsDiamonds) {
    ASSERT_NO_FATAL_FAILURE(claimStreak());
    openFromMainMenu("pbAchievement");
    auto win = StageManager::uiLayer()->achievementWin();
    ASSERT_TRUE(win->stage());
    ASSERT_GE(win->rows().size(), 2u);
    EXPECT_EQ(win->rows()[0]->achievement()->id, 3);
    EXPECT_EQ(win->rows()[1]->achievement()->id, 1);
    expectGolden("achievements");
    auto* role = model::role::RoleDataCache::getInstance();
    const int32_t before = role->diamond();
    auto row = win->rows()[0];
    click(row);
    ASSERT_TRUE(until([&] { return row->stateIconName() == view::task::AchievementItem::HAS_GET_REWARD; }));
    ASSERT_TRUE(until([&] { return role->diamond() == before + 30; }));
}

TEST_F(CalActivitiesIntegrationTest, ACompensationGiftIsClaimed) {
    ASSERT_NO_FATAL_FAILURE(claimStreak());
    openWindow(StageManager::uiLayer()->recieveWin());
    auto win = StageManager::uiLayer()->recieveWin();
    ASSERT_TRUE(win->stage());
    ASSERT_EQ(win->rows().size(), 3u);
    expectGolden("compensation");
    click(win->rows()[0]->pbGet);
    ASSERT_TRUE(until([&] { return win->rows().size() == 2u; }));
    EXPECT_EQ(win->rows()[0]->id(), 3);
    EXPECT_TRUE(greenTip(enums::InternalLanguageEnum::GET_DAILY_REWARD_SUCCESS));
}

TEST_F(ActivitiesIntegrationTest, ThePotionWindowShowsTodaysCount) {
    openWindow(StageManager::uiLayer()->potionWin());
    auto win = StageManager::uiLayer()->potionWin();
    ASSERT_TRUE(win->stage());
    ASSERT_TRUE(win->card());
    expectGolden("potion");
}

TEST_F(ActivitiesIntegrationTest, AGiftCodeIsRedeemedOnce) {
    openWindow(StageManager::uiLayer()->exchangeWin());
    auto win = StageManager::uiLayer()->exchangeWin();
    ASSERT_TRUE(win->stage());
    win->txInput->textInput("VELMARCH2026");
    settledFrames(5);
    expectGolden("gift_code");
    click(win->pbGet);
    EXPECT_TRUE(greenTip(enums::InternalLanguageEnum::GIFT_CODE_CORRECT));
    EXPECT_TRUE(refused(29, [&] { click(win->pbGet); })) << "a code is taken once";
}

}  // namespace
