// The expedition window against tools/localserver with the sample world, reached as the player
// reaches it: login, the city, the drawer and the combat or arena button. The story tab (chapter 1
// with its first ten copies finished and copy 11 marked new) and the waiting arena tab are
// compared with golden frames; copy 11 is started from its pop-up into the battle window, and an
// army joins the arena from the arena tab.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "Main.h"
#include "enum/HeroStatusEnum.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/cardBattle/BattleVo.h"
#include "model/global/ServerTimeData.h"
#include "platform/display/Stage.h"
#include "support/GameSession.h"
#include "support/Golden.h"
#include "support/LocalServerProcess.h"
#include "support/QuietCity.h"
#include "view/arena/ArenaPageBase.h"
#include "view/army/ExpeditionWinBase.h"
#include "view/army/StoryCopyPage.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/worldMap/PlayerPositionInfo.h"

namespace {

using managers::StageManager;
using model::army::ArmyDataCache;

// The server's clock for the whole test: 19:33:25 UTC, so the arena opens next at 08:30.
constexpr uint32_t T0 = 1798400005;

class ExpeditionIntegrationTest : public testsupport::GameSessionTest {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        if (tz) oldTz_ = tz;
        setenv("TZ", "UTC0", 1);
        tzset();
        ASSERT_NO_FATAL_FAILURE(GameSessionTest::SetUp());
        ASSERT_TRUE(until([] { return ArmyDataCache::getInstance()->copyIsFinished(10); }));
        ASSERT_TRUE(until([] { return ArmyDataCache::getInstance()->getArmyByIndex(1) != nullptr; }));
        map = StageManager::uiLayer()->cityMap();
        ASSERT_TRUE(map && map->stage());
    }
    void beforeStart() override {
        ASSERT_TRUE(server->command("time " + std::to_string(T0)));
        view::army::StoryCopyPage::seedRandom(11);
    }
    void TearDown() override {
        GameSessionTest::TearDown();
        if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    void pinnedFrames(int n) {
        for (int i = 0; i < n; ++i) {
            model::global::ServerTimeData::updateServerTime(T0);
            frameAfter(33);
        }
    }
    // The drawer and one of its buttons, then the window's opening effect.
    view::army::ExpeditionWinBase& openBy(const char* button) {
        testsupport::quietCity(*map);
        pinnedFrames(40);
        click(map->drawerButton->button());
        pinnedFrames(20);
        click(StageManager::uiLayer()->mainUI()->button(button));
        pinnedFrames(30);
        auto& win = dynamic_cast<view::army::ExpeditionWinBase&>(*StageManager::uiLayer()->expeditionWin());
        EXPECT_TRUE(win.stage());
        return win;
    }

    std::shared_ptr<view::city::CityMap> map;
    bool hadTz_ = false;
    std::string oldTz_;
};

#if defined(__SANITIZE_ADDRESS__)
#define COMPARE_GOLDEN(name) GTEST_SKIP() << "picture compared in the default build"
#else
#define COMPARE_GOLDEN(name)      \
    testsupport::quietCity(*map); \
    pinnedFrames(1);              \
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, name))
#endif

TEST_F(ExpeditionIntegrationTest, GoldenStoryTabWithTheNewCopyMarked) {
    auto& win = openBy("pbCombat");
    auto& page = *win.storyCopyPage();
    EXPECT_EQ(page.copyMap()->currentMap(), 0);
    ASSERT_EQ(page.markers().size(), 1u);
    EXPECT_EQ(page.markers()[0]->x(), page.copyMap()->mark(11)->x() + 58);
    EXPECT_FALSE(page.copyMap()->mark(12)->visible());
    COMPARE_GOLDEN("expedition_login_story_tab");
}

TEST_F(ExpeditionIntegrationTest, GoldenArenaTabWaiting) {
    auto& win = openBy("pbArena");
    auto& arena = *win.arenaPageView();
    EXPECT_TRUE(arena.pbGo->visible());
    EXPECT_NEAR(arena.txRemainTime->time(), 12 * 3600 + 56 * 60 + 35, 1);
    COMPARE_GOLDEN("expedition_login_arena_tab");
}

TEST_F(ExpeditionIntegrationTest, CopyElevenFromItsPopUpIntoTheBattleWindow) {
    auto& win = openBy("pbCombat");
    auto& page = *win.storyCopyPage();
    click(page.copyMap()->mark(11));
    pinnedFrames(15);
    auto panel = StageManager::uiLayer()->playerInfoWin();
    ASSERT_TRUE(panel->stage());
    ASSERT_EQ(panel->selectedArmy()->army()->index(), 0);
    click(panel->pbGo);
    ASSERT_TRUE(until([] {
        auto battle = StageManager::cardBattleWin();
        return battle && battle->parent() && battle->battle() && battle->battle()->copy && battle->battle()->copy->id == 11;
    }));
    EXPECT_FALSE(win.parent());
    EXPECT_EQ(ArmyDataCache::getInstance()->getArmyByIndex(0)->status, enums::HeroStatusEnum::IN_COPYSCENE);
}

TEST_F(ExpeditionIntegrationTest, TheArenaTabJoinsAnArmy) {
    auto& win = openBy("pbArena");
    click(win.arenaPageView()->pbGo);
    ASSERT_TRUE(until([] { return ArmyDataCache::getInstance()->arenaArmy() != nullptr; }));
    EXPECT_EQ(ArmyDataCache::getInstance()->arenaArmy()->index(), 0);
    EXPECT_TRUE(win.parent()) << "the window stays open";
}

}  // namespace
