// The city's cache: records by position, the open-plot count by the town hall's level, collect
// flags, plot states, lookups by type and the logout.
#include <gtest/gtest.h>

#include "controller/StatisticsController.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "events/CityEvent.h"
#include "model/city/CityDataCache.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/Services.h"
#include "support/Analytics.h"
#include "support/CityFixture.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using model::city::CityDataCache;
using testsupport::record;

namespace {

class CityDataCacheTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        cache = CityDataCache::getInstance();
        for (const char* t : {events::CityEvent::BUILDING_UPDATE, events::CityEvent::BARRACK_UPDATE,
                              events::CityEvent::GROUND_COUNT_UPDATE, events::CityEvent::GROUND_STATUS_UPDATE,
                              events::CityEvent::RESOURCE_STATUS_UPDATE})
            cache->addEventListener(t, this, "rec", [this](rt::Event& e) {
                auto& ce = static_cast<events::CityEvent&>(e);
                seen.push_back(e.type() + (ce.number ? ":" + std::to_string(ce.number) : ""));
            });
    }
    CityDataCache* cache = nullptr;
    std::vector<std::string> seen;
};

TEST_F(CityDataCacheTest, TheTownHallLevelSetsTheOpenPlotsOnlyWhenTheCountChanges) {
    cache->updateBuildingInfo(record(39, 1, 1, 1));
    EXPECT_EQ(cache->groundCount(), 5);
    EXPECT_EQ(seen, (std::vector<std::string>{"ground_count_update", "building_update"}));
    seen.clear();
    cache->updateBuildingInfo(record(39, 1, 1, 1));  // unchanged level
    cache->updateBuildingInfo(record(39, 1, 1, 0));  // no row: the count stays
    cache->updateBuildingInfo(record(39, 1, 1, 99));
    EXPECT_EQ(seen, (std::vector<std::string>(3, "building_update")));
    EXPECT_EQ(cache->groundCount(), 5);
    cache->updateBuildingInfo(record(39, 1, 1, 2));
    EXPECT_EQ(cache->groundCount(), 6);
}

TEST_F(CityDataCacheTest, RecordsAtNoKnownPositionAreDropped) {
    for (int32_t p : {0, 33, 36, 40, 255}) cache->updateBuildingInfo(record(p, 7, 1, 1));
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(cache->getBuildingsByID(7).empty());
    EXPECT_FALSE(cache->getBuildingByPosition(-1));
    EXPECT_FALSE(cache->getBuildingByPosition(40));
}

TEST_F(CityDataCacheTest, ABarrackRecordAnnouncesTheBuildingThenItsTraining) {
    auto b = record(4, BuildingEnum::BARRACK, 1, 2);
    b->barrackInfo = std::make_shared<protocol::city::BarrackDetailMessage>();
    b->barrackInfo->position = 4;
    b->barrackInfo->trainingCount = 9;
    cache->updateBuildingInfo(b);
    EXPECT_EQ(seen, (std::vector<std::string>{"building_update", "barrack_update"}));
    ASSERT_TRUE(cache->getBarrackInfoByPosition(4));
    EXPECT_EQ(cache->getBarrackInfoByPosition(4)->trainingCount, 9);
}

TEST_F(CityDataCacheTest, AnUpgradeClearsTheCollectFlagUntilTheNextNotice) {
    cache->updateBuildingInfo(record(5, BuildingEnum::GOLD_MINE, 1, 2));
    cache->updateResourceCollect(5, true);
    EXPECT_TRUE(cache->getResourceStatus(5));
    cache->updateBuildingInfo(record(5, BuildingEnum::GOLD_MINE, BuildingStatusEnum::UPGRADE, 2, 2, 100, 0));
    EXPECT_FALSE(cache->getResourceStatus(5));
    cache->updateResourceCollect(5, false, 1234);
    EXPECT_EQ(seen.back(), "resource_status_update:1234");
}

TEST_F(CityDataCacheTest, APlotListSetsOnlyThePlotsItHolds) {
    cache->updateGroundStatus({2, 2, 2, 2, 2});
    cache->updateGroundStatus({1, 0, 1});
    EXPECT_EQ(cache->getGroundStatus(1), 1);
    EXPECT_EQ(cache->getGroundStatus(2), 0);
    EXPECT_EQ(cache->getGroundStatus(3), 1);
    EXPECT_EQ(cache->getGroundStatus(4), 2);
    EXPECT_EQ(cache->getGroundStatus(20), 0);
    // A list longer than the plots sets plots 1-32 at most.
    cache->updateGroundStatus(std::vector<int32_t>(40, 2));
    EXPECT_EQ(cache->getGroundStatus(32), 2);
    EXPECT_EQ(cache->getGroundStatus(33), 0);
    EXPECT_EQ(cache->getGroundStatus(37), 0);
}

TEST_F(CityDataCacheTest, LookupsByType) {
    auto ports = cache->getBuildingsByID(BuildingEnum::PORT);
    ASSERT_EQ(ports.size(), 1u);
    ASSERT_TRUE(ports[0]);
    EXPECT_EQ(ports[0]->id, 0);
    EXPECT_TRUE(cache->getBuildingsByID(BuildingEnum::GOLD_MINE).empty());
    EXPECT_FALSE(cache->getTopLevelBuildingByID(BuildingEnum::GOLD_MINE));

    cache->updateBuildingInfo(record(9, BuildingEnum::GOLD_MINE, 1, 3));
    cache->updateBuildingInfo(record(2, BuildingEnum::GOLD_MINE, 1, 3));
    cache->updateBuildingInfo(record(4, BuildingEnum::GOLD_MINE, 1, 1));
    EXPECT_EQ(cache->getBuildingsByID(BuildingEnum::GOLD_MINE).size(), 3u);
    // Among equal top levels, the lowest position.
    EXPECT_EQ(cache->getTopLevelBuildingByID(BuildingEnum::GOLD_MINE)->position, 2);
    cache->updateBuildingInfo(record(38, BuildingEnum::WALL, 1, 4));
    EXPECT_EQ(cache->getTopLevelBuildingByID(BuildingEnum::WALL)->level, 4);
}

TEST_F(CityDataCacheTest, AnIdleTavernRisingALevelIsReportedOnce) {
    testsupport::startAnalyticsAsOnAPhone();
    auto& analytics = static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics());
    analytics.record().clear();
    cache->updateBuildingInfo(record(6, BuildingEnum::TAVERN, 1, 1));                          // first record
    cache->updateBuildingInfo(record(6, BuildingEnum::TAVERN, BuildingStatusEnum::UPGRADE, 1, 2, 50, 0));  // upgrading
    cache->updateBuildingInfo(record(6, BuildingEnum::TAVERN, 1, 2));                          // one level up
    cache->updateBuildingInfo(record(6, BuildingEnum::TAVERN, 1, 2));                          // same level
    auto events = analytics.record().callsOf("event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].args.at(0), "tavern_level_2");
}

TEST_F(CityDataCacheTest, CleanUpForgetsEverythingAndRaisesNothing) {
    cache->updateBuildingInfo(record(39, 1, 1, 2));
    cache->updateBuildingInfo(record(5, 7, 1, 2));
    cache->updateResourceCollect(5, true);
    cache->updateGroundStatus({2});
    EXPECT_EQ(cache->lotteryOpenLevel(), 4);
    EXPECT_EQ(cache->secondCityOpenLevel(), 8);
    seen.clear();
    cache->CleanUp();
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(cache->getBuildingByPosition(5));
    // Unlike the other plots the town hall, wall and port went too: the next account starts clean.
    EXPECT_FALSE(cache->townHall());
    EXPECT_FALSE(cache->getResourceStatus(5));
    EXPECT_EQ(cache->getGroundStatus(1), 0);
    EXPECT_EQ(cache->groundCount(), 0);
    EXPECT_EQ(cache->lotteryOpenLevel(), 4);  // read again
}

}  // namespace
