// The arena rank pop-up and the battle report window against tools/localserver with the sample
// world, after the real login: the ranking of 105 with the player at 100 fetched around the own
// rank and while scrolling; the report window lists the world file's reports and replays a copy
// run. Each screen is compared with a golden frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main.h"
#include "com/mirastel/components/button/PushButton.h"
#include "enum/RankTypeEnum.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/global/ServerTimeData.h"
#include "model/rank/RankDataCache.h"
#include "platform/display/Stage.h"
#include "protocol/city/BuildingMessage.h"
#include "support/GameSession.h"
#include "support/Golden.h"
#include "support/LocalServerProcess.h"
#include "support/QuietCity.h"
#include "view/arena/ArenaRankItem.h"
#include "view/arena/ArenaRankWin.h"
#include "view/cardBattle/BattleResultListWin.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/cardBattle/PVEBattleResultDetailItem.h"
#include "view/cardBattle/WorldMapBattleResultItem.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/VScrollPane.h"
#include "view/utils/VSwipePane.h"

namespace {

using managers::StageManager;

// Both tests pin the game's server time to one constant so that time-dependent drawing repeats
// from run to run and can be compared with stored pictures. The fixture sets the local server's
// clock before the start, waits for the login's data, and stills the city. After that, frames are
// stepped through a helper that sets the time again before each one. The tests drive the windows
// by clicks and drags, wait for the server to report the matching request, then check the client's
// caches and rows before each picture.
constexpr uint32_t T0 = 1800000000;

class RankReportsIntegrationTest : public testsupport::GameSessionTest {
protected:
    void beforeStart() override { ASSERT_TRUE(server->command("time " + std::to_string(T0))); }
    // The waits matter because entry data arrives over several frames: the rank test uses the
    // arena ranking without a null check, so it must exist before any test body runs.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameSessionTest::SetUp());
        ASSERT_TRUE(until([] { return model::army::ArmyDataCache::getInstance()->getArmyByIndex(1) != nullptr; }));
        ASSERT_TRUE(until([] { return model::rank::RankDataCache::getInstance()->getRankDataByType(enums::RankTypeEnum::ARENA) != nullptr; }));
        map = StageManager::uiLayer()->cityMap();
        ASSERT_TRUE(map && map->stage());
        // The city still, the upgrading tavern's bar started again at the pinned clock.
        testsupport::quietCity(*map);
        auto* city = model::city::CityDataCache::getInstance();
        if (const auto tavern = city->getBuildingByPosition(3))
            city->updateBuildingInfo(std::make_shared<protocol::city::BuildingMessage>(*tavern));
        pinnedFrames(40);
    }
    // The time is set before every frame, not once, so a long run of frames cannot let it drift
    // from T0. Server waits in the tests step through here for the same reason.
    void pinnedFrames(int n) {
        for (int i = 0; i < n; ++i) {
            model::global::ServerTimeData::updateServerTime(T0);
            frameAfter(33);
        }
    }
    // With GCC's address sanitizer this checks nothing, while the other expectations of the test
    // still run. Otherwise the city is stilled again first, since the frames run since SetUp may
    // have set it moving, and one more frame draws that state.
    void compare(const std::string& name) {
#if defined(__SANITIZE_ADDRESS__)
        (void)name;
#else
        testsupport::quietCity(*map);
        pinnedFrames(1);
        EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, name));
#endif
    }

    std::shared_ptr<view::city::CityMap> map;
};

TEST_F(RankReportsIntegrationTest, TheRankPopUpFetchesAroundTheOwnRankAndWhileScrolling) {
    auto arena = model::rank::RankDataCache::getInstance()->getRankDataByType(enums::RankTypeEnum::ARENA);
    EXPECT_EQ(arena->totalCount, 105);
    EXPECT_EQ(arena->myRank, 100);
    auto win = StageManager::uiLayer()->arenaRankWin();
    StageManager::tipLayer()->showWin(win);
    ASSERT_TRUE(server->waitFor("rank page 3 89 16", [this] { pinnedFrames(1); }));
    ASSERT_TRUE(until([&] { return arena->rankList[99] != nullptr; }));
    EXPECT_EQ(arena->rankList[99]->playerName, "Ann_1001");
    // List indices count from 0, so rank 100 sits at index 99. The first page starts at 89 and
    // asks for 16 rows, 89 to 104, which ends exactly at the 105th entry; index 88 just before it
    // must stay unfetched.
    EXPECT_EQ(arena->rankList[88], nullptr);

    // A slow drag of 110 px up: the first shown row becomes 1, whose range is fetched.
    const rt::Rect pane = win->scrollPane()->getBounds(nullptr);
    // The drag starts 20 px above the pane's lower edge and ends 130 px above it, in five steps of
    // 22 px with four frames before each.
    const double x = pane.x + pane.width / 2, y = pane.y + pane.height - 20;
    input->pointerDown(0, x, y);
    for (int i = 1; i <= 5; ++i) {
        pinnedFrames(4);
        input->pointerMove(0, x, y - 22 * i);
    }
    input->pointerUp(0, x, y - 110);
    ASSERT_TRUE(server->waitFor("rank page 3 1 20", [this] { pinnedFrames(1); }));
    ASSERT_TRUE(until([&] { return arena->rankList[1] != nullptr; }));
    pinnedFrames(15);
    compare("arena_rank_popup");

    // Scrolled to the own row: set off by its background.
    win->scrollPane()->setStartIndex(97);
    ASSERT_TRUE(until([&] { return arena->rankList[97] != nullptr; }));
    pinnedFrames(2);
    // With the first row at index 97, the row at position 2 shows index 99, the player's own rank
    // 100.
    auto own = std::dynamic_pointer_cast<view::arena::ArenaRankItem>(win->scrollPane()->rows().at(2));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->background()->bitmapData(), view::arena::ArenaRankItem::SELF_BACKGROUND());
    compare("arena_rank_popup_own_row");
    click(win->pbClose());
    EXPECT_FALSE(win->stage());
}

TEST_F(RankReportsIntegrationTest, TheReportWindowListsTheRunAndReplaysIt) {
    auto* battles = model::cardBattle::CardBattleDataCache::getInstance();
    // Both lists must have arrived before the window is opened, as the row counts below are
    // asserted without another wait.
    ASSERT_TRUE(until([&] { return battles->worldMapBattleReportList().size() == 2 && !battles->pveBattleReportList().empty(); }));
    click(map->drawerButton->button());
    pinnedFrames(20);
    click(StageManager::uiLayer()->mainUI()->button("pbBattleResult"));
    pinnedFrames(30);
    auto win = StageManager::uiLayer()->battleResultList();
    ASSERT_TRUE(win->stage());
    ASSERT_EQ(win->copyRows().size(), 1u);
    EXPECT_EQ(win->copyRows()[0]->battleResult()->instanceID, 7);
    compare("battle_report_window");

    click(win->tabWorldMap());
    pinnedFrames(5);
    ASSERT_EQ(win->worldMapRows().size(), 2u);
    int hidden = 0;
    // Counts the rows whose replay button is invisible; of the two, exactly one may lack it.
    for (const auto& row : win->worldMapRows()) hidden += row->pbReplay()->visible() ? 0 : 1;
    EXPECT_EQ(hidden, 1) << "the direct win has no replay";
    compare("battle_report_window_world_map");

    // Back on the copy tab, the run's replay plays in the battle window.
    click(win->tabCopy());
    pinnedFrames(5);
    click(win->copyRows()[0]->pbReplay());
    // The server's report only proves that the replay was sent; the battle window appears some
    // frames later, hence the second wait.
    ASSERT_TRUE(server->waitFor("replay sent 9001", [this] { pinnedFrames(1); }));
    ASSERT_TRUE(until([] { return StageManager::cardBattleWin()->stage() != nullptr; }));
}

}  // namespace
