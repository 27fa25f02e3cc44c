// The city scene headless through the stage's hit test: taps and drags, the bounds, the tap rule,
// the menus and their buttons, open plots, record updates and the switch between the cities.
#include <gtest/gtest.h>

#include "effect/EffectPlayer.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/LandStatusEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingBackend.h"
#include "platform/skin/SkinLibrary.h"
#include "protocol/RequestCommand.h"
#include "support/RoleState.h"
#include "support/CityFixture.h"
#include "view/build/BuildWin.h"
#include "view/build/NewBuildingWin.h"
#include "view/build/UpgradeDetailWin.h"
#include "view/city/CityMap.h"
#include "view/city/MapBuilding.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using enums::LandStatusEnum;
using protocol::RequestCommand;
using testsupport::Bytes;
using testsupport::record;
using view::city::CityMap;
using view::city::MapBuilding;

namespace {

// Pointer input goes in through the stage at points worked out from the building views, and the
// checks read the map's menus, the windows of the UI layer, the tip layer and the requests sent.
// State reaches the scene through the shared city and role caches, which SetUp fills before it
// shows the city and the tests change while it is on show. A tap on a building runs a press effect
// before its menu or window opens, so such tests run the clock for 300 ms after tap(). Checks
// placed right after tap() cover what happens at once.
class CityMapTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        feed(record(39, BuildingEnum::TOWN_HALL, 1, 4));  // plots 1-8 open; the lottery car shows
        // Entry i belongs to plot i + 1: 2 marks a bought plot, and the single 1 leaves plot 2
        // still to be bought.
        city().updateGroundStatus({2, 1, 2, 2, 2, 2, 2, 2});
        layer = showCity();
    }
    model::city::CityDataCache& city() { return *model::city::CityDataCache::getInstance(); }
    model::role::RoleDataCache& role() { return *model::role::RoleDataCache::getInstance(); }
    view::layers::TipLayer& tips() { return *managers::StageManager::tipLayer(); }
    void feed(protocol::city::BuildingPtr b) { city().updateBuildingInfo(std::move(b)); }
    // A point of the view's footprint (or of its own coordinates) on the stage.
    rt::Point at(const std::shared_ptr<MapBuilding>& v, rt::Point local = {117, 59}) const { return v->localToGlobal(local); }
    // The stage point is worked out anew on each call, so a tap follows the view after the map was
    // scrolled or the city switched.
    void tap(const std::shared_ptr<MapBuilding>& v, rt::Point local = {117, 59}) {
        rt::Point p = at(v, local);
        clickAt(p.x, p.y);
    }
    // The index counts the views of the city on show: plot(0) is position 1 in the first city and
    // 17 in the second.
    std::shared_ptr<MapBuilding> plot(int i) const { return map->buildingViews()[static_cast<size_t>(i)]; }
    // menuShown() tells only that some menu is open; the parent check tells which one.
    bool menuIs(const std::shared_ptr<rt::MovieClip>& menu) const {
        return map->menuShown() && menu->parent() == map->buttonContainer().get();
    }
    bool confirmShown() { return tips().confirmWin()->parent(); }
    // The list covers the screen, as a window does; the player closes it.
    void closeNewBuildingWin() {
        const auto& win = layer->newBuildingWin();
        if (win->parent()) win->parent()->removeChild(win.get());
    }
    // Counts the direct children that are effect players; the counts add up as long as a test does
    // not run the clock between two records.
    int effectsOn(const std::shared_ptr<MapBuilding>& v) const {
        int n = 0;
        for (int i = 0; i < v->numChildren(); ++i) n += std::dynamic_pointer_cast<effect::EffectPlayer>(v->getChildAt(i)) ? 1 : 0;
        return n;
    }
    std::shared_ptr<view::layers::UILayer> layer;
};

TEST_F(CityMapTest, HundredPixelsIsStillATapOneMoreIsADrag) {
    feed(record(1, BuildingEnum::TAVERN, 1, 2));
    rt::Point p = at(plot(0), {60, 80});
    input->pointerDown(0, p.x, p.y);
    // The two offsets count as a sum: 60 + 40 = 100 is still a tap, though the straight distance
    // is only about 72.
    input->pointerMove(0, p.x - 60, p.y - 40);
    input->pointerUp(0, p.x - 60, p.y - 40);
    runFor(300);
    EXPECT_FALSE(map->isDrag());
    EXPECT_TRUE(menuIs(map->differentButtons()));
    ASSERT_TRUE(map->selectedBuilding());
    EXPECT_EQ(map->selectedBuilding()->position, 1);

    p = at(plot(0), {60, 80});
    input->pointerDown(0, p.x, p.y);
    input->pointerMove(0, p.x + 10, p.y + 10);
    // From the press point this is 60 + 41 = 101, one over the limit. The release opens nothing,
    // and the menu left open by the first gesture is gone too.
    input->pointerMove(0, p.x - 60, p.y - 41);
    input->pointerUp(0, p.x - 60, p.y - 41);
    runFor(300);
    EXPECT_TRUE(map->isDrag());
    EXPECT_FALSE(map->menuShown());
}

TEST_F(CityMapTest, DraggingStopsAtTheBackgroundsEdges) {
    input->pointerDown(0, 600, 300);
    input->pointerMove(0, -3000, -3000);
    // The scaled background, 1228.8 by 921.6, is larger than the 1136 by 640 stage, so the lowest
    // offsets are -92.8 and -281.6; beyond them a strip without background would show.
    EXPECT_DOUBLE_EQ(map->mapContainer()->x(), 1136 - 2048 * 0.6);
    EXPECT_DOUBLE_EQ(map->mapContainer()->y(), 640 - 1536 * 0.6);
    input->pointerMove(0, 3000, 3000);
    EXPECT_EQ(map->mapContainer()->x(), 0);
    EXPECT_EQ(map->mapContainer()->y(), 0);
    input->pointerUp(0, 3000, 3000);
}

TEST_F(CityMapTest, LeavingTheStageEndsAPress) {
    feed(record(1, BuildingEnum::TAVERN, 1, 2));
    tap(plot(0));
    runFor(300);
    ASSERT_TRUE(map->menuShown());
    input->pointerDown(0, 600, 300);
    input->pointerMove(0, 590, 290);
    const double x = map->mapContainer()->x();
    // The press is still down here: the removal has to close the menu and drop the press without
    // waiting for a release.
    layer->parent()->removeChild(layer.get());
    EXPECT_FALSE(map->menuShown());
    EXPECT_FALSE(map->isDrag());
    input->pointerMove(0, 400, 200);  // the map no longer follows
    EXPECT_EQ(map->mapContainer()->x(), x);
    // The pointer is 200 + 100 = 300 pixels from the press, past the tap limit, so a press still
    // being tracked would count as a drag.
    input->pointerUp(0, 400, 200);
    EXPECT_FALSE(map->isDrag());
}

TEST_F(CityMapTest, AFullStoreShowsItsTipAndACollectableMineCollects) {
    feed(record(1, BuildingEnum::GOLD_MINE, 1, 2));
    city().updateResourceCollect(1, true);
    testsupport::role::setGoldCoins(5000);  // at its cap
    tap(plot(0));
    runFor(300);
    ASSERT_FALSE(tips().floatTips().empty());
    EXPECT_EQ(tips().floatTips().back()->text(),
              managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::RESOURCE_FULL).value_or("?"));
    EXPECT_FALSE(map->menuShown());
    EXPECT_TRUE(sent().empty());

    testsupport::role::setGoldCoins(4999);
    tap(plot(0));
    // Read without running the clock: the request leaves with the tap itself. sent() gives what
    // was sent since its last call.
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, RequestCommand::CMD_C2S_RECV_RES);
    EXPECT_EQ(s[0].body, Bytes{1});

    city().updateResourceCollect(1, false, 10);  // collected: the flag is gone, the tap opens the menu
    tap(plot(0));
    EXPECT_FALSE(map->menuShown());  // the press effect runs first
    runFor(300);
    EXPECT_TRUE(menuIs(map->idleButtons()));
}

TEST_F(CityMapTest, PlotsToBuyAskAtOnceBoughtPlotsBlinkAndOpenTheNewBuildingList) {
    tap(plot(1));  // plot 2 is still to be bought
    // No clock run in between: the purchase question does not wait for a press effect.
    EXPECT_TRUE(confirmShown());
    tips().removeConfirmWin();
    tap(plot(2));  // plot 3, bought and empty
    EXPECT_FALSE(layer->newBuildingWin()->parent());
    runFor(300);
    ASSERT_TRUE(layer->newBuildingWin()->parent());
    EXPECT_EQ(layer->newBuildingWin()->position(), 3);
    closeNewBuildingWin();

    // The port view without a port record gives position 0.
    map->mapContainer()->setY(-250);
    tap(map->port());
    runFor(300);
    EXPECT_EQ(layer->newBuildingWin()->position(), 0);
    closeNewBuildingWin();

    // A building of level 0 that is not upgrading opens the list too.
    map->mapContainer()->setY(0);
    feed(record(4, BuildingEnum::TAVERN, 1, 0));
    tap(plot(3));
    runFor(300);
    EXPECT_EQ(layer->newBuildingWin()->position(), 4);
    EXPECT_FALSE(map->menuShown());
    closeNewBuildingWin();

    // Plot view 0 of the second city is plot 17.
    feed(record(39, BuildingEnum::TOWN_HALL, 1, 8));
    // Twenty entries reach past the sixteen plots of the first city, so plots 17 to 20 count as
    // bought.
    city().updateGroundStatus(std::vector<int32_t>(20, 2));
    map->switchCity();
    tap(plot(0));
    runFor(300);
    EXPECT_EQ(layer->newBuildingWin()->position(), 17);
}

TEST_F(CityMapTest, EitherWallPieceOpensTheWallMenuAtOncePlacedForTheLowerPiece) {
    feed(record(38, BuildingEnum::WALL, 1, 3));
    // The lowest scroll position the map allows, 640 - 1536 * 0.6.
    map->mapContainer()->setY(-281.6);
    for (const auto& piece : {map->wallTop(), map->wallBottom()}) {
        tap(piece, {520, piece == map->wallTop() ? -30.0 : 300.0});  // on each piece's picture
        ASSERT_TRUE(menuIs(map->differentButtons())) << (piece == map->wallTop() ? "top" : "bottom");
        // Both rounds compare with the lower piece: the menu's place must not depend on which
        // piece was tapped.
        EXPECT_EQ(map->differentButtons()->x(), map->wallBottom()->x() + 550);
        EXPECT_EQ(map->differentButtons()->y(), map->wallBottom()->y() - 270);
        EXPECT_EQ(map->differentButtons()->scaleX(), 1.5);
        EXPECT_EQ(piece->scaleX(), 1);  // no press effect
    }
}

TEST_F(CityMapTest, MenuButtonsActOnTheSelectedBuilding) {
    setServerSeconds(1000);
    feed(record(1, BuildingEnum::GOLD_MINE, 1, 2));
    feed(record(3, BuildingEnum::TAVERN, BuildingStatusEnum::UPGRADE, 2, 2, 600, 1000));
    auto button = [&](const std::shared_ptr<rt::MovieClip>& menu, const char* name) {
        auto b = rt::SkinLibrary::find(*menu, name);
        // ASSERT_TRUE cannot stand in a lambda that returns a value, so a missing button is
        // reported by its name here.
        EXPECT_TRUE(b) << name;
        return b;
    };
    tap(plot(0));
    runFor(300);
    ASSERT_TRUE(menuIs(map->idleButtons()));
    EXPECT_EQ(rt::SkinLibrary::child<rt::TextField>(*map->idleButtons(), "txBuildingLv")->text(), "Lv2");
    // The menu is placed from the building view's own coordinates, 5 to the left and 80 down; the
    // upgrade menu further on sits 55 to the left.
    EXPECT_EQ(map->idleButtons()->x(), plot(0)->x() - 5);
    EXPECT_EQ(map->idleButtons()->y(), plot(0)->y() + 80);
    // A menu button also closes the menu, so the later steps tap the building again and wait for
    // the effect.
    click(button(map->idleButtons(), "pbDetail"));
    EXPECT_FALSE(map->menuShown());
    EXPECT_EQ(layer->currentOpenedWin(), layer->buildWin());
    EXPECT_EQ(layer->buildWin()->infoPage()->building()->position, 1);

    layer->close(layer->buildWin());
    tap(plot(0));
    runFor(300);
    click(button(map->idleButtons(), "pbUpdate"));
    EXPECT_EQ(layer->currentOpenedWin(), layer->upgradeDetailWin());
    // Compared by pointer: the window holds the cache's own record.
    EXPECT_EQ(layer->upgradeDetailWin()->building(), city().getBuildingByPosition(1));

    layer->close(layer->upgradeDetailWin());
    tap(plot(0));
    runFor(300);
    click(button(map->idleButtons(), "pbDemolish"));
    ASSERT_TRUE(confirmShown());
    // The text looked for is the word for demolishing, which tells this question from other
    // confirm windows.
    EXPECT_NE(tips().confirmWin()->content().find("拆除"), std::string::npos);
    click(tips().confirmWin()->pbOK);
    auto s = sent();
    // A single entry also shows that opening the detail and upgrade windows sent nothing.
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, RequestCommand::CMD_C2S_BUILD_REMOVE);
    EXPECT_EQ(s[0].body, Bytes{1});

    tap(plot(2));
    runFor(300);
    ASSERT_TRUE(menuIs(map->upgradeButtons()));
    EXPECT_EQ(map->upgradeButtons()->x(), plot(2)->x() - 55);
    EXPECT_FALSE(map->idleButtons()->parent());
    click(button(map->upgradeButtons(), "pbCancel"));
    ASSERT_TRUE(confirmShown());
    click(tips().confirmWin()->pbOK);
    s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, RequestCommand::CMD_C2S_BUILD_CANCEL);
    EXPECT_EQ(s[0].body, Bytes{3});

    // The cancel was only a request: the cached record still says UPGRADE, so the tap brings back
    // the same menu.
    tap(plot(2));
    runFor(300);
    click(button(map->upgradeButtons(), "pbFinish"));
    EXPECT_TRUE(confirmShown());  // the speed-up price question
}

TEST_F(CityMapTest, BuildingsThatAreBuildingRemovingOrProducingOpenNoMenu) {
    feed(record(1, BuildingEnum::TAVERN, 1, 2));
    tap(plot(0));
    runFor(300);
    // With a menu already open, the first round also proves that a tap on a busy building closes
    // it.
    ASSERT_TRUE(map->menuShown());
    for (int32_t status : {BuildingStatusEnum::BUILDING, BuildingStatusEnum::REMOVEING, BuildingStatusEnum::PRODUCE}) {
        feed(record(2, BuildingEnum::BARRACK, status, 2));
        tap(plot(1));
        runFor(300);
        EXPECT_FALSE(map->menuShown()) << status;
    }
}

TEST_F(CityMapTest, RecordUpdatesOfTheOtherCityOnlySoundAndLevelsRisingPlayTheirEffect) {
    // Set before the first record, so that its sound lands in the recorded plays.
    auto out = rt::audio::Audio::useRecording();
    // Position 20 lies in the second city, after the sixteen plots of the first, which is the one
    // on show.
    feed(record(20, BuildingEnum::TAVERN, BuildingStatusEnum::UPGRADE, 2, 2, 60, 0));
    for (int i = 0; i < CityMap::MAX_GROUND_INMAP; ++i) EXPECT_FALSE(plot(i)->building()) << i;
    ASSERT_FALSE(out->plays().empty());
    EXPECT_NE(out->plays().back().source.find("construct"), std::string::npos);

    feed(record(1, BuildingEnum::TAVERN, 1, 2));  // an empty plot counts as level 0
    EXPECT_EQ(effectsOn(plot(0)), 1);
    // The same level again is no rise, so no second effect joins the first.
    feed(record(1, BuildingEnum::TAVERN, 1, 2));
    EXPECT_EQ(effectsOn(plot(0)), 1);
    feed(record(1, BuildingEnum::TAVERN, 1, 3));
    EXPECT_EQ(effectsOn(plot(0)), 2);
    feed(record(38, BuildingEnum::WALL, 1, 2));
    feed(record(38, BuildingEnum::WALL, 1, 3));
    // The wall went from 2 to 3 as the tavern did, yet neither piece gets an effect.
    EXPECT_EQ(effectsOn(map->wallBottom()) + effectsOn(map->wallTop()), 0);
    feed(record(39, BuildingEnum::TOWN_HALL, 1, 5));
    EXPECT_EQ(effectsOn(map->townHall()), 1);
}

TEST_F(CityMapTest, SwitchingToTheSecondCityAndBack) {
    auto layerOf = [&](const rt::DisplayObjectPtr& v) { return v->parent() == map->buildingLayer().get(); };
    feed(record(2, BuildingEnum::GOLD_MINE, 1, 2));
    city().updateResourceCollect(2, true);
    // Icons are indexed by position - 1, so the mine at position 2 has its icon at 1.
    ASSERT_TRUE(map->collectIcons()[1]);
    EXPECT_TRUE(map->lotteryCar()->parent());
    map->switchCity();
    EXPECT_EQ(map->currentCity(), 1);
    EXPECT_EQ(CityMap::shownCity(), 1);
    for (const auto& v : {map->townHall(), map->wallTop(), map->wallBottom(), map->port()}) EXPECT_FALSE(layerOf(v));
    EXPECT_FALSE(map->lotteryCar()->parent());
    EXPECT_FALSE(map->collectIcons()[1]);
    // The same plot views serve both cities; the switch moves them and gives them the other city's
    // records.
    EXPECT_EQ(plot(0)->x(), CityMap::SECOND_CITY_POSITIONS[0].x);
    EXPECT_FALSE(plot(0)->isOpened());  // plot 17 is not open at town hall 4
    EXPECT_TRUE(plot(0)->isSecondCity());

    map->switchCity();
    for (const auto& v : {map->townHall(), map->wallTop(), map->wallBottom(), map->port()}) EXPECT_TRUE(layerOf(v));
    EXPECT_TRUE(map->lotteryCar()->parent());
    const auto& views = map->buildingLayer();
    // The last child is drawn in front, so the views put back by the switch must leave the port at
    // the end.
    EXPECT_EQ(views->getChildAt(views->numChildren() - 1), map->port());
    // The collect flag stayed in the cache while the icon was gone, and the switch back makes the
    // icon from it.
    ASSERT_TRUE(map->collectIcons()[1]);
    EXPECT_EQ(map->collectIcons()[1]->x(), plot(1)->x() + 80);
    EXPECT_EQ(plot(1)->building(), city().getBuildingByPosition(2));
}

TEST_F(CityMapTest, OpenPlotsFollowTheTownHall) {
    // Town hall level 4 opens 8 plots, so view 7 is the last open one and view 8 the first closed
    // one.
    EXPECT_TRUE(plot(7)->isOpened());
    EXPECT_FALSE(plot(8)->isOpened());
    EXPECT_FALSE(plot(8)->mouseEnabled());
    feed(record(39, BuildingEnum::TOWN_HALL, 1, 5));  // 9 plots
    EXPECT_TRUE(plot(8)->isOpened());
    EXPECT_TRUE(plot(8)->mouseEnabled());
    // A closed plot takes no taps.
    rt::Point p = at(plot(12));
    clickAt(p.x, p.y);
    // Gives a press effect time to end, so a list that opens late would be seen too.
    runFor(300);
    EXPECT_FALSE(layer->newBuildingWin()->parent());
}

}  // namespace
