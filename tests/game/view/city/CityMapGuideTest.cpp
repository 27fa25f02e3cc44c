// The city scene's tutorial controls headless through the stage's hit test: what each id hands
// out and the taps it leaves live, the lock during a step, and the wiring at stage entry past the
// tutorial, at its end and for a player who already owns the first hero.
#include <gtest/gtest.h>

#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/GuideControlsEnum.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/global/GameConst.h"
#include "model/hero/HeroDataCache.h"
#include "platform/skin/SkinLibrary.h"
#include "protocol/hero/HeroDetailMessage.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/build/BuildWin.h"
#include "view/build/NewBuildingWin.h"
#include "view/build/UpgradeDetailWin.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/city/MapBuilding.h"
#include "view/king/KingWin.h"
#include "view/king/RoleKingBanner.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using enums::GuideControlsEnum;
using testsupport::record;
using view::city::MapBuilding;

namespace {

class CityMapGuideTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        testsupport::role::setGuideStep(10);
        feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 10));  // all sixteen plots open
    }
    void show() { layer = showCity(); }
    void ownFirstHero() {
        protocol::hero::HeroDetailMessage hero;
        hero.id = 2;
        model::hero::HeroDataCache::getInstance()->updateHeroList({{0, hero}});
    }
    model::city::CityDataCache& city() { return *model::city::CityDataCache::getInstance(); }
    void feed(protocol::city::BuildingPtr b) { city().updateBuildingInfo(std::move(b)); }
    void buildOn(std::initializer_list<int> views) {
        for (int i : views) feed(record(i + 1, BuildingEnum::GOLD_MINE, BuildingStatusEnum::IDLE, 1));
    }
    std::shared_ptr<MapBuilding> plot(int i) const { return map->buildingViews()[static_cast<size_t>(i)]; }
    // A tap on the view's footprint, the press effect and the menu let run.
    void tap(const std::shared_ptr<MapBuilding>& v) {
        const rt::Point p = v->localToGlobal({117, 59});
        clickAt(p.x, p.y);
        runFor(300);
    }
    bool confirmShown() { return managers::StageManager::tipLayer()->confirmWin()->parent(); }
    bool listOpen() const { return layer->newBuildingWin()->parent(); }
    // A drag of the map by 150 px to the right and down.
    bool mapDrags() {
        const double x = map->mapContainer()->x();
        map->mapContainer()->setX(x - 300);
        const double from = map->mapContainer()->x();
        input->pointerDown(0, 600, 300);
        input->pointerMove(0, 750, 450);
        input->pointerUp(0, 750, 450);
        return map->mapContainer()->x() != from;
    }

    std::shared_ptr<view::layers::UILayer> layer;
};

TEST_F(CityMapGuideTest, EmptyAreaHandsOutTheFirstPlotWithoutARecordAndLocksThoseBefore) {
    buildOn({0, 1, 2});
    show();
    // Before the tutorial's end and without the first hero no building takes taps.
    tap(plot(3));
    EXPECT_FALSE(listOpen());
    EXPECT_EQ(map->getControlsByID(GuideControlsEnum::CITYMAP_EMPTY_AREA), plot(3));
    for (int i : {0, 1, 2}) {
        tap(plot(i));
        EXPECT_FALSE(map->menuShown()) << i;
    }
    click(map->hudButton("pbBuildSlotBuy"));
    EXPECT_FALSE(confirmShown());
    tap(plot(3));
    EXPECT_TRUE(listOpen());
    EXPECT_EQ(layer->newBuildingWin()->position(), 4);

    // The plot before the first empty one, searching from view 1; none when 1-15 are all built.
    struct Case {
        std::vector<int> built;
        int usedArea;  // -1 for none
    };
    const Case cases[] = {{{0, 1, 2, 3, 4}, 4}, {{0}, 0}, {{}, 0}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, -1}};
    for (const auto& c : cases) {
        city().CleanUp();
        feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 10));
        layer->removeChild(map.get());
        for (int i : c.built) feed(record(i + 1, BuildingEnum::GOLD_MINE, BuildingStatusEnum::IDLE, 1));
        layer->addChildAt(map, 0);
        const auto got = map->getControlsByID(GuideControlsEnum::CITYMAP_USED_AREA);
        if (c.usedArea < 0)
            EXPECT_FALSE(got) << c.built.size();
        else
            EXPECT_EQ(got, plot(c.usedArea)) << c.built.size();
        if (c.built.size() == 16) {
            EXPECT_FALSE(map->getControlsByID(GuideControlsEnum::CITYMAP_EMPTY_AREA));
        }
    }
}

TEST_F(CityMapGuideTest, EmptyAreaUnwiresTheWorkerPurchaseOnlyWhenItPassesABuiltPlot) {
    show();
    struct Case {
        std::vector<int> built;
        int handedOut;
        bool purchaseLive;
    };
    const Case cases[] = {{{}, 0, true}, {{0}, 1, false}, {{0, 1, 2}, 3, false}};
    for (const auto& c : cases) {
        city().CleanUp();
        feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 10));
        for (int i : c.built) feed(record(i + 1, BuildingEnum::GOLD_MINE, BuildingStatusEnum::IDLE, 1));
        ASSERT_EQ(map->getControlsByID(GuideControlsEnum::CITYMAP_BUY_WORKER), map->hudButton("pbBuildSlotBuy"));
        EXPECT_EQ(map->getControlsByID(GuideControlsEnum::CITYMAP_EMPTY_AREA), plot(c.handedOut)) << c.built.size();
        click(map->hudButton("pbBuildSlotBuy"));
        EXPECT_EQ(confirmShown(), c.purchaseLive) << c.built.size();
        managers::StageManager::tipLayer()->removeConfirmWin();
    }
}

TEST_F(CityMapGuideTest, TheKingBannerIsDeadDuringAStepAndClosesTheBuildingMenuLikeTheOtherControls) {
    show();
    auto& banner = *map->kingBanner;
    const rt::Rect bg = banner.background->getBounds(nullptr);
    const double bx = bg.x + bg.width / 2, by = bg.y + bg.height / 2;
    auto kingWinOpen = [&] { return layer->kingWin()->parent() != nullptr; };
    // A tap on the banner closes an open building menu, before a step as after the tutorial.
    auto tapBannerWithTheMenuOpen = [&](double x, double y) {
        map->getControlsByID(GuideControlsEnum::CITY_MAP_TOWNHALL);
        tap(map->townHall());
        EXPECT_TRUE(map->menuShown());
        clickAt(x, y);
        return !map->menuShown();
    };
    EXPECT_TRUE(tapBannerWithTheMenuOpen(bx, by));
    EXPECT_TRUE(kingWinOpen());
    layer->close(layer->kingWin());
    runFor(1000);
    ASSERT_FALSE(kingWinOpen());

    // During a step the banner's own surface takes no taps; its city buttons still switch the city.
    map->setScrollEnabled(false);
    clickAt(bx, by);
    runFor(1000);
    EXPECT_FALSE(kingWinOpen());
    click(banner.pbSecondCity);
    EXPECT_EQ(view::city::CityMap::shownCity(), 1);
    click(banner.pbMainCity);
    EXPECT_EQ(view::city::CityMap::shownCity(), 0);

    // The tutorial's end gives both back.
    map->onGuideFinish();
    EXPECT_TRUE(tapBannerWithTheMenuOpen(bx, by));
    EXPECT_TRUE(kingWinOpen());
}

TEST_F(CityMapGuideTest, BuyWorkerWiresThePurchaseAndUnwiresPlotZero) {
    buildOn({0});
    show();
    EXPECT_EQ(map->getControlsByID(GuideControlsEnum::CITY_MAP_KICHEN), plot(0));
    tap(plot(0));
    EXPECT_TRUE(map->menuShown());
    clickAt(1000, 500);
    EXPECT_EQ(map->getControlsByID(GuideControlsEnum::CITYMAP_BUY_WORKER), map->hudButton("pbBuildSlotBuy"));
    tap(plot(0));
    EXPECT_FALSE(map->menuShown());
    click(map->hudButton("pbBuildSlotBuy"));
    EXPECT_TRUE(confirmShown());
}

TEST_F(CityMapGuideTest, DrawerStepLeavesBarracksAndTavernDeadAndTheDrawerOpenOnTaps) {
    ownFirstHero();
    feed(record(3, BuildingEnum::TAVERN, BuildingStatusEnum::IDLE, 1));
    feed(record(5, BuildingEnum::BARRACK, BuildingStatusEnum::IDLE, 2));
    show();
    // Every other id first takes the drawer's taps away.
    map->getControlsByID(GuideControlsEnum::CITYMAP_ACHIEVEMENT_BUTTON);
    click(map->drawerButton->button());
    EXPECT_FALSE(layer->mainUI()->parent());
    EXPECT_EQ(map->getControlsByID(GuideControlsEnum::CITYMAP_PBDRAWER), map->drawerButton->button());
    for (int i : {2, 4}) {
        tap(plot(i));
        EXPECT_FALSE(map->menuShown()) << i;
    }
    click(map->drawerButton->button());
    EXPECT_TRUE(layer->mainUI()->parent());
    runFor(600);
    clickAt(600, 400);
    EXPECT_TRUE(layer->mainUI()->parent()) << "the scene-wide tap is dropped";
}

TEST_F(CityMapGuideTest, TheSecondCityStepHandsOutTheBannersButtonAndTheAchievementStepNothing) {
    show();
    ASSERT_TRUE(map->kingBanner && map->kingBanner->pbSecondCity);
    EXPECT_EQ(map->getControlsByID(GuideControlsEnum::CITYMAP_SECOND_CITY), map->kingBanner->pbSecondCity);
    EXPECT_FALSE(map->getControlsByID(GuideControlsEnum::CITYMAP_ACHIEVEMENT_BUTTON));
}

TEST_F(CityMapGuideTest, AStepLocksTheFreeControlsUntilTheTutorialsEnd) {
    show();
    EXPECT_TRUE(mapDrags()) << "dragging is wired from the start";
    map->getControlsByID(GuideControlsEnum::CITYMAP_LOTTERY_CAR);
    map->setScrollEnabled(false);
    EXPECT_FALSE(mapDrags());
    map->setScrollEnabled(true);
    EXPECT_FALSE(mapDrags()) << "true changes nothing";
    click(map->hudButton("pbPhysicalPowerBuy"));
    click(map->boat());
    EXPECT_FALSE(confirmShown());
    EXPECT_TRUE(managers::StageManager::tipLayer()->floatTips().empty());

    // The lottery car is brought into view at the map's bottom-right corner.
    map->scrollToControls(map->lotteryCar());
    const auto& bg = map->background()->bitmapData();
    EXPECT_DOUBLE_EQ(map->mapContainer()->x(), model::global::GameConst::SCREEN_WIDTH - bg->width() * 0.6);
    EXPECT_DOUBLE_EQ(map->mapContainer()->y(), model::global::GameConst::SCREEN_HEIGHT - bg->height() * 0.6);
    EXPECT_DOUBLE_EQ(map->mapContainer()->scaleX(), 0.6);

    // Stage entry at step 35 restores all but the reward button's tap; the tutorial's end restores it.
    testsupport::role::setGuideStep(35);
    layer->removeChild(map.get());
    layer->addChildAt(map, 0);
    EXPECT_TRUE(mapDrags());
    click(map->hudButton("pbReward"));
    EXPECT_FALSE(map->rewardButtonsShown());
    map->onGuideFinish();
    click(map->hudButton("pbReward"));
    EXPECT_TRUE(map->rewardButtonsShown());
}

TEST_F(CityMapGuideTest, MenusBeforeTheEndActOnlyThroughTheHandedOutButton) {
    show();
    // The town hall step, then its menu: only the handed-out upgrade button acts.
    EXPECT_EQ(map->getControlsByID(GuideControlsEnum::CITY_MAP_TOWNHALL), map->townHall());
    tap(map->townHall());
    ASSERT_TRUE(map->menuShown());
    auto pbUpdate = map->getControlsByID(GuideControlsEnum::CITY_UPDATE_BUILDING);
    ASSERT_TRUE(pbUpdate);
    click(rt::SkinLibrary::find(*map->differentButtons(), "pbDetail"));
    EXPECT_FALSE(layer->buildWin()->parent());
    // Every release hides the menu; the town hall opens it again.
    tap(map->townHall());
    ASSERT_TRUE(map->menuShown());
    click(pbUpdate);
    EXPECT_EQ(layer->currentOpenedWin(), layer->upgradeDetailWin());
    EXPECT_EQ(layer->upgradeDetailWin()->building(), city().townHall());
}

TEST_F(CityMapGuideTest, WithTheFirstHeroEveryBuildingTakesTapsFromTheStart) {
    ownFirstHero();
    buildOn({0});
    show();
    tap(plot(1));
    EXPECT_TRUE(listOpen());
}

}  // namespace
