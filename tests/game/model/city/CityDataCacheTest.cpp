// The city's cache: records by position, the open-plot count by the town hall's level, collect
// flags, plot states, lookups by type, the logout and the entry's whole city.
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
        // Building records by position, the plot list as "plots".
        cache->addEventListener(events::CityEvent::BUILDING_UPDATE, this, "pos", [this](rt::Event& e) {
            positions.push_back(std::to_string(static_cast<events::CityEvent&>(e).building->position));
        });
        cache->addEventListener(events::CityEvent::GROUND_STATUS_UPDATE, this, "pos",
                                [this](rt::Event&) { positions.push_back("plots"); });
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
    std::vector<std::string> positions;
};

using Lines = std::vector<std::string>;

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

// After a new entry begins, its records and its first plot list are the whole city: a plot or the
// port whose building no record named is cleared (type 0, level 0, status NULL, the plot's state)
// and announced before the list; what the entry names stays as the entry says. Records and lists
// in play after that merge again.
TEST_F(CityDataCacheTest, TheEntrysRecordsAndPlotListReplaceTheHeldCity) {
    // A first entry into an empty cache: nothing to clear.
    auto barrack = record(3, BuildingEnum::BARRACK, 1, 1);
    barrack->barrackInfo = std::make_shared<protocol::city::BarrackDetailMessage>();
    barrack->barrackInfo->position = 3;
    cache->beginEntry();
    for (const auto& b : {record(39, BuildingEnum::TOWN_HALL, 1, 1), record(38, BuildingEnum::WALL, 1, 1),
                          record(37, BuildingEnum::PORT, 1, 2), record(1, BuildingEnum::GOLD_MINE, 1, 2), barrack,
                          record(4, 0, 0, 0)})
        cache->updateBuildingInfo(b);
    cache->updateGroundStatus({2, 2, 2, 2, 2, 1});
    EXPECT_EQ(positions, (Lines{"39", "38", "37", "1", "3", "4", "plots"}));
    // In play: a quarry started on plot 6, the gold mine collectable.
    cache->updateBuildingInfo(record(6, BuildingEnum::QUARRY, BuildingStatusEnum::UPGRADE, 0, 2, 60, 0));
    cache->updateResourceCollect(1, true);
    ASSERT_TRUE(cache->getBarrackInfoByPosition(3));

    // The line is lost; the entry after it reports the town hall, the wall and the gold mine only.
    cache->beginEntry();
    EXPECT_FALSE(cache->getResourceStatus(1)) << "the entry notices what can be collected";
    positions.clear();
    cache->updateBuildingInfo(record(39, BuildingEnum::TOWN_HALL, 1, 1));
    cache->updateBuildingInfo(record(38, BuildingEnum::WALL, 1, 1));
    cache->updateBuildingInfo(record(1, BuildingEnum::GOLD_MINE, 1, 3));
    ASSERT_TRUE(cache->getBuildingByPosition(6));
    EXPECT_EQ(cache->getBuildingByPosition(6)->id, BuildingEnum::QUARRY) << "shown until the entry's plot list";
    cache->updateGroundStatus({2, 2, 2, 2, 2, 2});
    EXPECT_EQ(positions, (Lines{"39", "38", "1", "3", "6", "37", "plots"}))
        << "the empty plot 4 is not announced again";
    for (int32_t p : {3, 6, 37}) {
        const auto b = cache->getBuildingByPosition(p);
        ASSERT_TRUE(b) << p;
        EXPECT_EQ(b->id, 0) << p;
        EXPECT_EQ(b->level, 0) << p;
        EXPECT_EQ(b->status, BuildingStatusEnum::NULL_STATUS) << p;
        EXPECT_EQ(b->landState, 2) << p;
    }
    EXPECT_EQ(cache->getBuildingByPosition(1)->level, 3);
    EXPECT_FALSE(cache->getBarrackInfoByPosition(3));
    EXPECT_TRUE(cache->getBuildingsByID(BuildingEnum::BARRACK).empty());
    EXPECT_TRUE(cache->getBuildingsByID(BuildingEnum::QUARRY).empty());
    EXPECT_EQ(cache->getTopLevelBuildingByID(BuildingEnum::TOWN_HALL)->level, 1);

    // In play again: a list and a record merge; nothing more is cleared.
    positions.clear();
    cache->updateBuildingInfo(record(5, BuildingEnum::KITCHEN, BuildingStatusEnum::UPGRADE, 0, 2, 60, 0));
    cache->updateGroundStatus({2, 2, 2, 2, 2, 2, 2});
    EXPECT_EQ(positions, (Lines{"5", "plots"}));
    EXPECT_EQ(cache->getBuildingByPosition(1)->id, BuildingEnum::GOLD_MINE);
    EXPECT_EQ(cache->getBuildingByPosition(39)->id, BuildingEnum::TOWN_HALL);
}

}  // namespace
