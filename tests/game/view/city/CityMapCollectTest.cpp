// Collection on the city scene: collect icons and their bobbing, collect flights with their tips,
// the boat's minerals.
#include <gtest/gtest.h>

#include "effect/EffectPlayer.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "protocol/RequestCommand.h"
#include "support/CityFixture.h"
#include "view/city/CityMap.h"
#include "view/city/MapBuilding.h"
#include "view/layers/TipLayer.h"
#include "view/utils/BitmapLabel.h"
#include "platform/skin/SkinLibrary.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using protocol::RequestCommand;
using testsupport::Bytes;
using testsupport::record;
using view::city::CityMap;

namespace {

// The tests change the collect state in the city and world caches and read the outcome from the
// map's icons, its collect layer and the floating tips. In the first city a building's position is
// one more than the index of its view and icon, so the gold mine fed at position 2 is found at
// index 1. The number of sparks varies between flights and is checked as a range.
class CityMapCollectTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        city().updateBuildingInfo(record(39, BuildingEnum::TOWN_HALL, 1, 8));  // 20 plots
        city().updateBuildingInfo(record(2, BuildingEnum::GOLD_MINE, 1, 2));
        showCity();
    }
    model::city::CityDataCache& city() { return *model::city::CityDataCache::getInstance(); }
    model::worldMap::WorldMapDataCache& world() { return *model::worldMap::WorldMapDataCache::getInstance(); }
    view::layers::TipLayer& tips() { return *managers::StageManager::tipLayer(); }
    // Flying sparks are the EffectPlayer children of the collect layer; the cast fails for other
    // children, which count as 0.
    int sparks() const {
        int n = 0;
        const auto& l = map->collectLayer();
        for (int i = 0; i < l->numChildren(); ++i) n += std::dynamic_pointer_cast<effect::EffectPlayer>(l->getChildAt(i)) ? 1 : 0;
        return n;
    }
    // The most sparks seen at once over a second of frames.
    int sparksOverASecond() {
        int most = 0;
        // 30 frames of 33 ms make 990 ms. The peak is kept, because sparks may already have landed
        // by the last frame.
        for (int i = 0; i < 30; ++i) {
            frameAfter(33);
            most = std::max(most, sparks());
        }
        return most;
    }
    std::string lastTip() const {
        const auto& t = managers::StageManager::tipLayer()->floatTips();
        return t.empty() ? "" : t.back()->text();
    }
    std::string reward(int amount, int32_t nameId) const {
        auto s = [](int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); };
        return s(enums::InternalLanguageEnum::YOU_GET_REWARD) + std::to_string(amount) + s(nameId);
    }
};

TEST_F(CityMapCollectTest, IconsBobUpAndDownOnceASecond) {
    city().updateResourceCollect(2, true);
    const auto& icon = map->collectIcons()[1];
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->name(), "1");
    EXPECT_EQ(icon->x(), map->buildingViews()[1]->x() + 80);
    EXPECT_EQ(icon->y(), map->buildingViews()[1]->y() - 120);
    auto picture = icon->getChildAt(0);
    std::vector<double> ys;
    // Eleven frames cover one cycle and the first step of the next: the picture is down at 10 in
    // the sixth frame, and at 1 in the first and again in the eleventh, 1000 ms later.
    for (int i = 0; i < 11; ++i) {
        frameAfter(100);
        ys.push_back(picture->y());
    }
    EXPECT_EQ(ys, (std::vector<double>{1, 3, 5, 7, 9, 10, 8, 6, 4, 2, 1}));
}

TEST_F(CityMapCollectTest, CollectingGoldFliesFiveToNineSparksAndShowsAnOrangeTip) {
    city().updateResourceCollect(2, true);
    for (uint32_t seed : {1u, 2u, 3u}) {
        CityMap::seedRandom(seed);
        // The icon is there for the first seed alone; the loop raises no new one, and the flight
        // and tip must come all the same.
        city().updateResourceCollect(2, false, 1234);
        EXPECT_FALSE(map->collectIcons()[1]);
        EXPECT_EQ(lastTip(), reward(1234, enums::InternalLanguageEnum::GOLDCOIN));
        EXPECT_EQ(tips().floatTips().back()->color(), CityMap::COLLECT_TIP_COLOR);
        int n = sparksOverASecond();
        EXPECT_GE(n, 5) << seed;
        EXPECT_LE(n, 9) << seed;
        // Lets the sparks of this flight run out, or they would add to the next seed's count.
        runFor(3000);
    }
}

TEST_F(CityMapCollectTest, TappingTheIconCollectsAndAnUpgradeTakesItAway) {
    city().updateResourceCollect(2, true);
    click(map->collectIcons()[1]);
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, RequestCommand::CMD_C2S_RECV_RES);
    // The one byte is the building's position, 2, not its view index 1.
    EXPECT_EQ(s[0].body, Bytes{2});
    city().updateBuildingInfo(record(2, BuildingEnum::GOLD_MINE, BuildingStatusEnum::UPGRADE, 2, 2, 60, 0));
    EXPECT_FALSE(map->collectIcons()[1]);
}

TEST_F(CityMapCollectTest, AnIconOfTheSecondCityWaitsForItsCity) {
    city().updateBuildingInfo(record(20, BuildingEnum::QUARRY, 1, 2));
    city().updateResourceCollect(20, true);
    for (const auto& icon : map->collectIcons()) EXPECT_FALSE(icon && icon != map->collectIcons()[1]);
    map->switchCity();
    // The first city takes positions 1 to 16, so position 20 is index 20 - 16 - 1 = 3 in the
    // second. No new collect update is fed: the icon comes from the state given before the switch.
    ASSERT_TRUE(map->collectIcons()[3]);
    EXPECT_EQ(map->collectIcons()[3]->x(), CityMap::SECOND_CITY_POSITIONS[3].x + 80);
}

TEST_F(CityMapCollectTest, TheBoatCollectsOnlyWhatItOffers) {
    click(map->boat());
    EXPECT_TRUE(sent().empty());
    world().updateMineralCollectable(true, true, false);
    ASSERT_TRUE(map->boatCollectIcons()[0]);
    ASSERT_TRUE(map->boatCollectIcons()[1]);
    EXPECT_FALSE(map->boatCollectIcons()[2]);
    EXPECT_EQ(map->boatCollectIcons()[1]->x(), map->boat()->x() + 170);
    click(map->boat());
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, RequestCommand::CMD_C2S_COLLECT_MINERAL_RESOURCE);

    // Stone 50 only: one flight, one tip, every icon gone.
    const size_t tipsBefore = tips().floatTips().size();
    world().mineralCollected(0, 50, 0);
    EXPECT_EQ(tips().floatTips().size(), tipsBefore + 1);
    EXPECT_EQ(lastTip(), reward(50, enums::InternalLanguageEnum::STONE));
    for (const auto& icon : map->boatCollectIcons()) EXPECT_FALSE(icon);
    // One flight brings at most 9 sparks, while two would bring at least 5 + 5 = 10, so the range
    // also tells that the zero amounts flew nothing.
    int n = sparksOverASecond();
    EXPECT_GE(n, 5);
    EXPECT_LE(n, 9);
}

TEST_F(CityMapCollectTest, FlightsAimAtTheCountersInMapCoordinates) {
    auto counter = rt::SkinLibrary::find(*map->layout(), "goldNumberSkin");
    ASSERT_TRUE(counter);
    map->mapContainer()->setX(-50);
    map->mapContainer()->setY(-100);
    // A place on the screen becomes a place on the map by taking off the container's shift and
    // dividing by the map's scale of 0.6: with the counter at 70, (70 + 50) * 10 / 6 = 200.
    EXPECT_DOUBLE_EQ(map->progressBarPosition(CityMap::GOLD_PROGRESS_BAR_POSITION_X), (counter->x() + 50) * 10 / 6);
    EXPECT_DOUBLE_EQ(map->progressBarPosition(CityMap::GOLD_PROGRESS_BAR_POSITION_Y), (counter->y() + 100) * 10 / 6);
    EXPECT_EQ(map->progressBarPosition(9), 0);
}

}  // namespace
