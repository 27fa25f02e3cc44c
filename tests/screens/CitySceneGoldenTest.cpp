// The city scene rendered offscreen: the first city with an upgrade's bar, a collect icon and an
// open menu, and the second city. The caches are filled directly; taps go through the hit test.
#include <gtest/gtest.h>

#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "model/city/CityDataCache.h"
#include "managers/StageManager.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "support/Golden.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/city/MapBuilding.h"
#include "view/layers/UILayer.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using testsupport::record;

namespace {

class CitySceneGoldenTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        setServerSeconds(100000);
        auto& c = *model::city::CityDataCache::getInstance();
        c.updateBuildingInfo(record(39, BuildingEnum::TOWN_HALL, 1, 8));
        c.updateBuildingInfo(record(38, BuildingEnum::WALL, 1, 4));
        c.updateBuildingInfo(record(37, BuildingEnum::PORT, 1, 2));
        c.updateBuildingInfo(record(1, BuildingEnum::KITCHEN, 1, 3));
        c.updateBuildingInfo(record(2, BuildingEnum::QUARRY, 1, 2));
        c.updateBuildingInfo(record(3, BuildingEnum::TAVERN, BuildingStatusEnum::UPGRADE, 2, 2, 200, 100000));
        c.updateBuildingInfo(record(4, BuildingEnum::GOLD_MINE, 1, 7));
        c.updateBuildingInfo(record(5, BuildingEnum::BARRACK, 1, 1));
        c.updateBuildingInfo(record(17, BuildingEnum::GOLD_MINE, 1, 4));
        c.updateBuildingInfo(record(18, BuildingEnum::SCIENCE_CENTER, BuildingStatusEnum::UPGRADE, 0, 2, 50, 100000));
        std::vector<int32_t> states(20, 2);
        states[6] = 1;  // plot 7 still to be bought
        c.updateGroundStatus(states);
        c.updateResourceCollect(4, true);
        showCity();
    }
};

TEST_F(CitySceneGoldenTest, FirstCityWithABarACollectIconAndAMenu) {
    auto tavern = map->buildingViews()[2];
    ASSERT_TRUE(tavern->barShown());
    ASSERT_TRUE(map->collectIcons()[3]);
    rt::Point p = map->buildingViews()[0]->localToGlobal({60, 80});  // the kitchen
    clickAt(p.x, p.y);
    runFor(400);
    ASSERT_TRUE(map->menuShown());
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "city_first_city"));
}

TEST_F(CitySceneGoldenTest, CityScreenWithTheMainButtonsOpen) {
    testsupport::role::setLevel(3);
    testsupport::role::setMaxGoldCoins(5000);
    testsupport::role::setGoldCoins(3200);
    testsupport::role::setDiamond(1250);
    testsupport::role::setNumWorkers(2);
    testsupport::role::setNumBusyWorkers(1);
    // A new stage entry redraws the head-up display from the player's state.
    auto layer = managers::StageManager::uiLayer();
    layer->removeChild(map.get());
    layer->addChildAt(map, 0);
    runFor(1200);  // the counters' tweens end
    click(map->drawerButton->button());
    runFor(600);
    ASSERT_TRUE(layer->mainUI()->stage());
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "city_screen_main_buttons"));
}

TEST_F(CitySceneGoldenTest, SecondCity) {
    map->switchCity();
    runFor(100);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "city_second_city"));
}

}  // namespace
