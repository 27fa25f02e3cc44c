// The city against tools/localserver with the sample world: the sample account logs in and its
// city comes from the server's records; collecting, an upgrade that ends on the server's clock,
// speed-up, cancel, demolish and buying a plot go through the city scene's taps (the timed upgrade
// through the controller, as the confirmation's OK calls it); building from the new-building list
// and upgrading through the confirmation go through taps alone; and golden frames of the city, the
// list and the confirmation reached this way.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main.h"
#include "controller/CityController.h"
#include "controller/ShopController.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "events/CityEvent.h"
#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "model/unit/UnitVo.h"
#include "protocol/city/BuildingMessage.h"
#include "com/mirastel/components/progressBar/MaskHProgressBar.h"
#include "com/mirastel/window/StandardTipWin.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/skin/SkinLibrary.h"
#include "support/GameSession.h"
#include "support/Golden.h"
#include "support/LocalServerProcess.h"
#include "support/QuietCity.h"
#include "view/build/BarrackDetailInfo.h"
#include "view/build/BuildWin.h"
#include "view/build/GoldMineDetailInfo.h"
#include "view/build/NewBuildingButton.h"
#include "view/build/NewBuildingWin.h"
#include "view/build/ScienceDetailInfo.h"
#include "view/build/TavernDetailInfo.h"
#include "view/build/UpgradeDetailWin.h"
#include "view/build/WallDetailInfo.h"
#include "view/unit/UnitDetailCard.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/city/Snow.h"
#include "view/city/MapBuilding.h"
#include "view/city/MapClip.h"
#include "view/layers/TipLayer.h"
#include "view/king/KingWin.h"
#include "view/king/RoleKingBanner.h"
#include "view/layers/UILayer.h"
#include "view/login/LoginWin.h"
#include "view/setting/SettingWin.h"

namespace {

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using managers::StageManager;
using model::city::CityDataCache;
using model::role::RoleDataCache;

// The server's clock for the whole test, set before the login so that the world's upgrades start
// at it: the fake clock's wall time, so that the client's clock before the first keep-alive
// answer agrees with it.
constexpr uint32_t T0 = 1420070400;

class CityIntegrationTest : public testsupport::GameSessionTest {
protected:
    void beforeStart() override { ASSERT_TRUE(server->command("time " + std::to_string(T0))); }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameSessionTest::SetUp());
        ASSERT_TRUE(until([this] { return city().getGroundStatus(20) == 2 && city().getResourceStatus(4); }));
        // The client's clock is the server's from its first keep-alive answer on.
        ASSERT_TRUE(until([] {
            const int64_t s = model::global::ServerTimeData::currentSeverSeconds();
            return s >= T0 && s < T0 + 60;
        }));
        map = StageManager::uiLayer()->cityMap();
        ASSERT_TRUE(map && map->stage());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frameAfter(33);
    }
    // Frames with the server clock held at T0, as if each frame brought a keep-alive answer.
    void pinnedFrames(int n) {
        for (int i = 0; i < n; ++i) {
            model::global::ServerTimeData::updateServerTime(T0);
            frameAfter(33);
        }
    }
    CityDataCache& city() { return *CityDataCache::getInstance(); }
    RoleDataCache& role() { return *RoleDataCache::getInstance(); }
    view::layers::TipLayer& tips() { return *StageManager::tipLayer(); }
    std::shared_ptr<view::city::MapBuilding> plot(int position) const {
        return map->buildingViews()[static_cast<size_t>((position - 1) % 16)];
    }
    // A tap on the plot's footprint, then the menu's own time to come up.
    void tap(int position) {
        clickAt(plot(position)->localToGlobal({117, 59}));
        frames(10);
    }
    void press(const std::shared_ptr<rt::MovieClip>& menu, const char* button) {
        ASSERT_TRUE(map->menuShown());
        click(rt::SkinLibrary::find(*menu, button));
    }
    void confirm() {
        ASSERT_TRUE(tips().confirmWin()->parent());
        click(tips().confirmWin()->pbOK);
    }
    int32_t level(int position) { return city().getBuildingByPosition(position)->level; }
    int32_t status(int position) { return city().getBuildingByPosition(position)->status; }

    // No more flakes, those already falling hidden, and the counters' one-second tweens run out.
    void settle() {
        testsupport::quietCity(*map);
        pinnedFrames(40);
    }

    std::shared_ptr<view::city::CityMap> map;
};

TEST_F(CityIntegrationTest, TheCityComesFromTheServersRecords) {
    auto& c = city();
    ASSERT_TRUE(c.townHall());
    EXPECT_EQ(c.townHall()->level, 8);
    EXPECT_EQ(c.groundCount(), 20);
    ASSERT_TRUE(c.wall() && c.port());
    EXPECT_EQ(c.wall()->level, 4);
    EXPECT_EQ(c.port()->level, 2);
    struct Plot {
        int position, id, level, status;
    };
    const Plot plots[] = {{1, BuildingEnum::KITCHEN, 3, BuildingStatusEnum::IDLE},
                          {2, BuildingEnum::QUARRY, 2, BuildingStatusEnum::IDLE},
                          {3, BuildingEnum::TAVERN, 2, BuildingStatusEnum::UPGRADE},
                          {4, BuildingEnum::GOLD_MINE, 7, BuildingStatusEnum::IDLE},
                          {5, BuildingEnum::BARRACK, 1, BuildingStatusEnum::IDLE},
                          {17, BuildingEnum::GOLD_MINE, 4, BuildingStatusEnum::IDLE},
                          {18, BuildingEnum::SCIENCE_CENTER, 1, BuildingStatusEnum::IDLE}};
    for (const Plot& p : plots) {
        SCOPED_TRACE(p.position);
        auto b = c.getBuildingByPosition(p.position);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->id, p.id);
        EXPECT_EQ(b->level, p.level);
        EXPECT_EQ(b->status, p.status);
    }
    auto tavern = c.getBuildingByPosition(3);
    EXPECT_EQ(tavern->buildRemainTime, 200);
    EXPECT_EQ(tavern->lastUpdateTime, T0);
    ASSERT_TRUE(c.getBarrackInfoByPosition(5));
    EXPECT_EQ(c.getGroundStatus(7), 1);
    EXPECT_EQ(c.getGroundStatus(8), 2);
    EXPECT_TRUE(c.getResourceStatus(4));
    EXPECT_FALSE(c.getResourceStatus(1));
    EXPECT_EQ(role().numBusyWorkers(), 1) << "the tavern's upgrade keeps a worker";
    EXPECT_TRUE(plot(3)->barShown());
    EXPECT_TRUE(map->collectIcons()[3]);
}

// The wall is drawn where no plot lies: no plot of the first city shows on the wall's pictures, so
// a tap on the wall is a tap on the wall and a tap on a plot a tap on the plot.
TEST_F(CityIntegrationTest, ThePlotsLieBesideTheWallNotOnIt) {
    testsupport::quietCity(*map);
    pinnedFrames(2);
    for (const auto& wall : {map->wallTop(), map->wallBottom()}) {
        ASSERT_TRUE(wall && wall->stage());
        const rt::Rect drawn = wall->getBounds(nullptr);
        ASSERT_FALSE(drawn.isEmpty());
        for (int i = 0; i < 16; ++i) {
            const auto& view = map->buildingViews()[static_cast<size_t>(i)];
            if (!view->stage() || view->getBounds(nullptr).isEmpty()) continue;
            EXPECT_TRUE(view->getBounds(nullptr).intersection(drawn).isEmpty()) << "plot view " << i << " lies on the wall";
        }
    }
}

TEST_F(CityIntegrationTest, TappingTheCollectIconCollects) {
    click(map->collectIcons()[3]);
    ASSERT_TRUE(until([this] { return role().goldCoins() == 4000 + 35 * 60; })) << "a minute of a level-7 gold mine";
    EXPECT_FALSE(city().getResourceStatus(4));
    EXPECT_FALSE(map->collectIcons()[3]);
    // Idle for another minute of the server's clock, the mine has something again.
    ASSERT_TRUE(server->command("time " + std::to_string(T0 + 60)));
    ASSERT_TRUE(until([this] { return city().getResourceStatus(4); }));
    EXPECT_TRUE(map->collectIcons()[3]);
}

TEST_F(CityIntegrationTest, AnUpgradeEndsAfterItsTimeOnTheServersClock) {
    // The quarry from level 2 to 3: 540 s of work at build speed 120 take 450 s.
    ASSERT_TRUE(controller::CityController::getInstance()->requestLevelup(2));
    ASSERT_TRUE(until([this] { return status(2) == BuildingStatusEnum::UPGRADE; }));
    EXPECT_EQ(city().getBuildingByPosition(2)->buildRemainTime, 540);
    ASSERT_TRUE(until([this] { return role().goldCoins() == 4000 - 2700 && role().numBusyWorkers() == 2; }));
    EXPECT_EQ(role().stone(), 2500 - 1800);
    EXPECT_TRUE(plot(2)->barShown());

    ASSERT_TRUE(server->command("time " + std::to_string(T0 + 449)));
    frames(30);
    EXPECT_EQ(status(2), BuildingStatusEnum::UPGRADE) << "538 s of work done";
    ASSERT_TRUE(server->command("time " + std::to_string(T0 + 450)));
    ASSERT_TRUE(until([this] { return status(2) == BuildingStatusEnum::IDLE; }));
    EXPECT_EQ(level(2), 3);
    EXPECT_FALSE(plot(2)->barShown());
    ASSERT_TRUE(until([this] { return role().numBusyWorkers() == 0; })) << "the tavern ended too (200 s at 120)";
}

TEST_F(CityIntegrationTest, SpeedUpFinishesTheUpgradeForDiamonds) {
    tap(3);
    press(map->upgradeButtons(), "pbFinish");
    confirm();
    ASSERT_TRUE(until([this] { return status(3) == BuildingStatusEnum::IDLE; }));
    EXPECT_EQ(level(3), 3);
    ASSERT_TRUE(until([this] { return role().diamond() == 500 - 3; })) << "200 s left: 4 minutes, 3 diamonds";
    EXPECT_EQ(role().numBusyWorkers(), 0);
}

TEST_F(CityIntegrationTest, CancellingGivesTheOldLevelAndMostOfTheCostsBack) {
    tap(3);
    press(map->upgradeButtons(), "pbCancel");
    confirm();
    ASSERT_TRUE(until([this] { return status(3) == BuildingStatusEnum::IDLE; }));
    EXPECT_EQ(level(3), 2);
    ASSERT_TRUE(until([this] { return role().goldCoins() == 4000 + 2160; })) << "80 % of the level-3 row's coin";
    EXPECT_EQ(role().stone(), 2500 + 1440);
    EXPECT_EQ(role().numBusyWorkers(), 0);
}

TEST_F(CityIntegrationTest, DemolishingLeavesAnEmptyPlot) {
    tap(1);
    press(map->idleButtons(), "pbDemolish");
    confirm();
    ASSERT_TRUE(until([this] { return city().getBuildingByPosition(1)->id == 0; }));
    EXPECT_EQ(level(1), 0);
    // The cleared plot's record: the ruin, then the empty ground; no building to be built there.
    EXPECT_EQ(status(1), BuildingStatusEnum::NULL_STATUS);
    const auto& view = *plot(1);
    EXPECT_FALSE(view.buildInProgress() && view.buildInProgress()->parent());
    ASSERT_TRUE(view.ground());
    EXPECT_EQ(view.ground()->kind(), view::city::MapClip::RUIN_VIEW);
    frames(320);
    ASSERT_TRUE(view.ground());
    EXPECT_EQ(view.ground()->kind(), view::city::MapClip::EMPTY_GROUND_1);
}

TEST_F(CityIntegrationTest, BuyingAPlotTakesItsPriceAndMarksItBought) {
    tap(7);
    confirm();
    ASSERT_TRUE(until([this] { return city().getGroundStatus(7) == 2; }));
    ASSERT_TRUE(until([this] { return role().diamond() == 500 - 35; }));
    EXPECT_EQ(role().food(), 3000 - 1400);
    EXPECT_EQ(role().stone(), 2500 - 1400);
    EXPECT_EQ(role().goldCoins(), 4000 - 2100);
}

TEST_F(CityIntegrationTest, APlayerBuildsFromTheList) {
    // Plot 6 is bought and empty: its tap opens the list; the quarry's tile builds one there.
    tap(6);
    const auto& list = StageManager::uiLayer()->newBuildingWin();
    ASSERT_TRUE(list->stage());
    EXPECT_EQ(list->position(), 6);
    click(list->tile(BuildingEnum::QUARRY));
    EXPECT_FALSE(list->parent());
    ASSERT_TRUE(until([this] {
        auto b = city().getBuildingByPosition(6);
        return b && b->id == BuildingEnum::QUARRY;
    }));
}

TEST_F(CityIntegrationTest, APlayerUpgradesThroughTheConfirmation) {
    // The quarry on plot 2 from level 2 to 3, through its menu and the confirmation's OK.
    tap(2);
    press(map->idleButtons(), "pbUpdate");
    const auto& confirmation = StageManager::uiLayer()->upgradeDetailWin();
    ASSERT_TRUE(confirmation->stage());
    ASSERT_EQ(confirmation->building(), city().getBuildingByPosition(2));
    frames(15);  // the window's fade-in
    click(confirmation->pbOK());
    EXPECT_FALSE(confirmation->parent()) << "closed once the request is out";
    ASSERT_TRUE(until([this] { return status(2) == BuildingStatusEnum::UPGRADE; }));
}

// The frames below are pinned to the bobbing of the collect icon (its picture at the top of its
// swing), to the server clock and to the start of the bar's count-down; the snow is stopped and the
// counters have settled, so that the wait for the server (more frames on a slower build) leaves no trace in them.
TEST_F(CityIntegrationTest, GoldenFirstCityAfterLoginWithABarACollectIconAndAMenu) {
    settle();
    auto icon = map->collectIcons()[3];
    ASSERT_TRUE(icon && icon->numChildren() == 1);
    for (int i = 0; i < 30 && icon->getChildAt(0)->y() != 10; ++i) pinnedFrames(1);
    ASSERT_EQ(icon->getChildAt(0)->y(), 10);
    // The bar counts down on its own from its record; the tavern's record once more (as the next
    // entry would send it) starts it again at the pinned clock.
    CityDataCache::getInstance()->updateBuildingInfo(std::make_shared<protocol::city::BuildingMessage>(*city().getBuildingByPosition(3)));
    clickAt(plot(1)->localToGlobal({60, 80}));  // the kitchen
    pinnedFrames(10);
    ASSERT_TRUE(map->menuShown());
#if defined(__SANITIZE_ADDRESS__)
    // A building under upgrade pulses in brightness; the sanitizer build is many times slower, logs
    // in over a different number of frames and so meets the pulse at another phase. The picture is
    // compared in the default build.
    GTEST_SKIP() << "picture compared in the default build";
#endif
    testsupport::quietCity(*map);
    pinnedFrames(1);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "city_login_first_city"));
}

TEST_F(CityIntegrationTest, GoldenSecondCity) {
    settle();
    // The king banner's second-city button (the town hall's level 8 opens it).
    click(map->kingBanner->pbSecondCity);
    pinnedFrames(10);
    ASSERT_EQ(map->currentCity(), 1);
#if defined(__SANITIZE_ADDRESS__)
    // A building under upgrade pulses in brightness; the sanitizer build is many times slower, logs
    // in over a different number of frames and so meets the pulse at another phase. The picture is
    // compared in the default build.
    GTEST_SKIP() << "picture compared in the default build";
#endif
    testsupport::quietCity(*map);
    pinnedFrames(1);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "city_login_second_city"));
}

// Role 1001: king level 5 (cap 75), 50 physical power, 500 diamonds, no purchase yet.
TEST_F(CityIntegrationTest, BuyingPhysicalPowerFillsItAndCountsThePurchase) {
    ASSERT_EQ(role().physicalPower(), 50);
    ASSERT_EQ(controller::ShopController::buyPowerTimes, 0);
    click(map->hudButton("pbPhysicalPowerBuy"));
    ASSERT_TRUE(tips().confirmWin()->parent());
    EXPECT_NE(tips().confirmWin()->content().find("100"), std::string::npos) << tips().confirmWin()->content();
    {
        // The second line of the question says something of its own, as a sentence.
        const std::string asked = tips().confirmWin()->content();
        const size_t lineBreak = asked.find('\n');
        ASSERT_NE(lineBreak, std::string::npos) << asked;
        const std::string second = asked.substr(lineBreak + 1);
        EXPECT_TRUE(second.size() > 3 && second.compare(second.size() - 3, 3, "。") == 0) << asked;
    }
    confirm();
    ASSERT_TRUE(until([this] { return role().physicalPower() == 75 && controller::ShopController::buyPowerTimes == 1; }));
    EXPECT_EQ(role().diamond(), 400);
    EXPECT_EQ(map->powerBar()->current(), 75);
    // Full now: the tip instead of a question.
    const size_t tipsBefore = tips().floatTips().size();
    click(map->hudButton("pbPhysicalPowerBuy"));
    EXPECT_FALSE(tips().confirmWin()->parent());
    EXPECT_EQ(tips().floatTips().size(), tipsBefore + 1);
}

// The whole city screen with the king banner and the main buttons opened by the drawer.
// With the main buttons open, each of them and the drawer button itself answer a tap on their
// middle: a second tap on the drawer closes the panel instead of reaching a main button.
TEST_F(CityIntegrationTest, TheOpenDrawerLeavesItsToggleAndEveryMainButtonReachable) {
    settle();
    const auto drawer = map->drawerButton->button();
    click(drawer);
    pinnedFrames(20);
    auto mainUI = StageManager::uiLayer()->mainUI();
    ASSERT_TRUE(mainUI->stage());
    auto reached = [this](const rt::DisplayObjectPtr& obj) {
        const rt::Rect b = obj->getBounds(nullptr);
        for (auto* o = input->hitTest(b.x + b.width / 2, b.y + b.height / 2).get(); o; o = o->parent())
            if (o == obj.get()) return true;
        return false;
    };
    EXPECT_TRUE(reached(drawer)) << "the drawer button lies under the main buttons";
    for (const char* name : {"pbCity", "pbHero", "pbCombat", "pbWorld", "pbArena", "pbDuty", "pbSetting",
                             "pbAchievement", "pbBattleResult", "pbShop"})
        EXPECT_TRUE(reached(mainUI->button(name))) << name;
    click(drawer);
    pinnedFrames(20);
    EXPECT_FALSE(mainUI->stage()) << "the second tap closes the panel";
    EXPECT_FALSE(StageManager::uiLayer()->settingWin()->stage());
}

TEST_F(CityIntegrationTest, GoldenCityWithTheBannerAndTheMainButtons) {
    settle();
    click(map->drawerButton->button());
    pinnedFrames(20);
    ASSERT_TRUE(StageManager::uiLayer()->mainUI()->stage());
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "picture compared in the default build";
#endif
    testsupport::quietCity(*map);
    pinnedFrames(1);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "city_banner_main_buttons"));
}

// A tap on the banner's portrait opens the king window over the city.
TEST_F(CityIntegrationTest, GoldenKingWindowFromTheBanner) {
    settle();
    click(map->kingBanner->background);
    pinnedFrames(20);
    const auto win = StageManager::uiLayer()->kingWin();
    ASSERT_TRUE(win->stage());
    EXPECT_EQ(win->txCurrent->text().empty(), false);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "picture compared in the default build";
#endif
    testsupport::quietCity(*map);
    pinnedFrames(1);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "city_king_window"));
}

// The main buttons' settings button opens the settings over the city.
// The account window over the settings: its close button is its own, apart from the settings'
// close button, and closing it leaves the settings open.
TEST_F(CityIntegrationTest, TheAccountWindowOverTheSettingsHasItsOwnCloseButton) {
    settle();
    click(map->drawerButton->button());
    pinnedFrames(20);
    click(StageManager::uiLayer()->mainUI()->button("pbSetting"));
    pinnedFrames(20);
    auto settings = StageManager::uiLayer()->settingWin();
    ASSERT_TRUE(settings->stage());
    click(settings->accountButton);
    pinnedFrames(20);
    auto account = StageManager::loginWin();
    ASSERT_TRUE(account->stage());
    const rt::Rect own = account->pbClose->getBounds(nullptr), under = settings->pbClose->getBounds(nullptr);
    EXPECT_TRUE(own.intersection(under).isEmpty())
        << "the account window's close button lies on the settings' one: " << own.x << "," << own.y << " " << own.width
        << "x" << own.height << " over " << under.x << "," << under.y << " " << under.width << "x" << under.height;
    click(account->pbClose);
    pinnedFrames(5);
    EXPECT_FALSE(account->stage());
    EXPECT_TRUE(settings->stage());
}

TEST_F(CityIntegrationTest, GoldenSettingsWindowFromTheMainButtons) {
    settle();
    click(map->drawerButton->button());
    pinnedFrames(20);
    click(StageManager::uiLayer()->mainUI()->button("pbSetting"));
    pinnedFrames(20);
    ASSERT_TRUE(StageManager::uiLayer()->settingWin()->stage());
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "picture compared in the default build";
#endif
    testsupport::quietCity(*map);
    pinnedFrames(1);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "city_settings_window"));
}

// The new-building list for an empty plot and the upgrade confirmation with two previews, each
// reached by taps; the pictures are compared in the default build (see above).
TEST_F(CityIntegrationTest, GoldenNewBuildingList) {
    settle();
    tap(6);
    ASSERT_TRUE(StageManager::uiLayer()->newBuildingWin()->stage());
    pinnedFrames(10);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "picture compared in the default build";
#endif
    testsupport::quietCity(*map);
    pinnedFrames(1);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "city_new_building_list"));
}

TEST_F(CityIntegrationTest, GoldenUpgradeConfirmationOfTheKitchenAndTheTownHall) {
    settle();
    clickAt(plot(1)->localToGlobal({60, 80}));  // the kitchen
    frames(10);
    press(map->idleButtons(), "pbUpdate");
    const auto& confirmation = StageManager::uiLayer()->upgradeDetailWin();
    ASSERT_TRUE(confirmation->stage());
    pinnedFrames(30);
#if !defined(__SANITIZE_ADDRESS__)
    testsupport::quietCity(*map);
    pinnedFrames(1);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "city_upgrade_kitchen"));
#endif
    click(confirmation->pbClose());
    EXPECT_FALSE(confirmation->parent());
    // The town hall's next level wants a higher wall: the prerequisite line shows and OK is off.
    clickAt(map->townHall()->localToGlobal({117, 59}));
    frames(10);
    press(map->differentButtons(), "pbUpdate");
    ASSERT_TRUE(confirmation->stage());
    EXPECT_FALSE(confirmation->pbOK()->enabled());
    EXPECT_TRUE(confirmation->txPrebuilding()->visible());
    pinnedFrames(30);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "picture compared in the default build";
#endif
    testsupport::quietCity(*map);
    pinnedFrames(1);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "city_upgrade_town_hall"));
}

// The building window reached as a player reaches it: a tap on the building, its menu's detail
// button, and for the wall and the science centre the window's own tabs.
class BuildWinGoldenTest : public CityIntegrationTest {
protected:
    std::shared_ptr<view::build::BuildInfoPage> page() const { return StageManager::uiLayer()->buildWin()->infoPage(); }
    void openFromMenu(int position) {
        settle();
        tap(position);
        std::shared_ptr<rt::MovieClip> menu;
        for (const auto& m : {map->idleButtons(), map->differentButtons(), map->upgradeButtons()})
            if (m->parent()) menu = m;
        ASSERT_TRUE(menu);
        press(menu, "pbDetail");
        pinnedFrames(30);
        ASSERT_EQ(StageManager::uiLayer()->currentOpenedWin(), StageManager::uiLayer()->buildWin());
    }
    void tab(int32_t type) {
        click(page()->tab(type));
        pinnedFrames(10);
    }
    void expectGolden(const char* name) {
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer build logs in over another number of frames (see above).
        GTEST_SKIP() << "picture compared in the default build";
#endif
        testsupport::quietCity(*map);
        pinnedFrames(1);
        EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, name));
    }
};

TEST_F(BuildWinGoldenTest, TheTavernPanel) {
    openFromMenu(3);
    ASSERT_TRUE(std::dynamic_pointer_cast<view::build::TavernDetailInfo>(page()->detailInfo()));
    expectGolden("buildwin_tavern");
}

TEST_F(BuildWinGoldenTest, TheBarracksPanel) {
    openFromMenu(5);
    ASSERT_TRUE(std::dynamic_pointer_cast<view::build::BarrackDetailInfo>(page()->detailInfo()));
    expectGolden("buildwin_barracks");
}

// Training through the barracks panel as a player does it: the first card, five steps of the
// slider and OK. The server's record of the barrack then carries the training, and the panel's
// cards are built again on the cache's "barrack_update" (the highlight goes); at its end the
// record is empty again and the card counts the new soldiers.
TEST_F(BuildWinGoldenTest, TrainingThroughThePanelComesBackInTheBarracksRecord) {
    openFromMenu(5);
    auto panel = std::dynamic_pointer_cast<view::build::BarrackDetailInfo>(page()->detailInfo());
    ASSERT_TRUE(panel);
    int updates = 0;
    city().addEventListener(events::CityEvent::BARRACK_UPDATE, this, "test.barrack", [&](rt::Event&) { ++updates; });
    ASSERT_GE(panel->cards().size(), 1u);
    click(panel->cards()[0]);
    ASSERT_EQ(panel->selectedCard(), panel->cards()[0]);
    ASSERT_EQ(panel->chosenUnit()->id, 101);
    for (int i = 0; i < 5; ++i) click(panel->rightBar());
    ASSERT_EQ(panel->txSliderCount()->text(), "5/40");
    click(panel->pbOK());

    auto training = [this] { return city().getBarrackInfoByPosition(5); };
    ASSERT_TRUE(until([&] { return training() && training()->trainingCount == 5; })) << "the record after the start";
    EXPECT_EQ(training()->trainingUnit, 101);
    EXPECT_EQ(training()->startTrainTime, static_cast<int32_t>(T0));
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(panel->selectedCard()) << "the cards were built again";
    for (const auto& card : panel->cards()) EXPECT_FALSE(card->selected());
    EXPECT_EQ(panel->cards()[0]->txCount->text(), "120");

    // Five soldiers of 10 s each.
    ASSERT_TRUE(server->command("time " + std::to_string(T0 + 50)));
    ASSERT_TRUE(until([&] { return training()->trainingCount == 0; })) << "the record after the end";
    EXPECT_EQ(training()->trainingUnit, 0);
    EXPECT_EQ(training()->startTrainTime, 0);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(panel->cards()[0]->txCount->text(), "125");
    city().removeEventListener(events::CityEvent::BARRACK_UPDATE, this, "test.barrack");
}

TEST_F(BuildWinGoldenTest, TheGoldMinePanelByTheResourceTab) {
    // A tap on the full mine collects it; the resource tab leads to the highest mine.
    openFromMenu(5);
    tab(BuildingEnum::GOLD_MINE);
    ASSERT_TRUE(std::dynamic_pointer_cast<view::build::GoldMineDetailInfo>(page()->detailInfo()));
    expectGolden("buildwin_gold_mine");
}

TEST_F(BuildWinGoldenTest, TheSciencePanelByItsTab) {
    openFromMenu(5);
    tab(BuildingEnum::SCIENCE_CENTER);
    ASSERT_TRUE(std::dynamic_pointer_cast<view::build::ScienceDetailInfo>(page()->detailInfo()));
    expectGolden("buildwin_science");
}

TEST_F(BuildWinGoldenTest, TheWallPanelByItsTab) {
    openFromMenu(5);
    tab(BuildingEnum::WALL);
    ASSERT_TRUE(std::dynamic_pointer_cast<view::build::WallDetailInfo>(page()->detailInfo()));
    expectGolden("buildwin_wall");
}

}  // namespace
