// A task's go-target to the tavern: without a tavern nothing opens and no tip shows; with one the
// build window opens on it.
#include <gtest/gtest.h>

#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/DutyWindowEnum.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "support/CityFixture.h"
#include "view/build/BuildWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

namespace {

using enums::BuildingEnum;

class DutyWindowEnumTest : public testsupport::CityTest {};

TEST_F(DutyWindowEnumTest, RecruitWithoutATavernDoesNothing) {
    auto layer = showCity();
    auto* city = model::city::CityDataCache::getInstance();
    city->updateBuildingInfo(testsupport::record(39, BuildingEnum::TOWN_HALL, enums::BuildingStatusEnum::IDLE, 4));
    enums::DutyWindowEnum::getDutyWindow(enums::DutyWindowEnum::RECRUIT);
    EXPECT_FALSE(layer->currentOpenedWin());
    EXPECT_TRUE(managers::StageManager::tipLayer()->floatTips().empty());

    city->updateBuildingInfo(testsupport::record(3, BuildingEnum::TAVERN, enums::BuildingStatusEnum::IDLE, 2));
    enums::DutyWindowEnum::getDutyWindow(enums::DutyWindowEnum::RECRUIT);
    EXPECT_EQ(layer->currentOpenedWin(), layer->buildWin());
}

}  // namespace
