// After a new entry into the game the city shows what the server holds, for the whole client
// against tools/localserver: a building the server no longer has (it restarted from its world
// file, or the answer that took it away was lost with the line) is gone from its plot once
// Reconnect has entered the game again, and the plot can be built on as on a fresh start.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "platform/skin/SkinLibrary.h"
#include "protocol/ReplyCommand.h"
#include "support/LostLine.h"
#include "view/build/NewBuildingButton.h"
#include "view/build/NewBuildingWin.h"
#include "view/city/CityMap.h"
#include "view/city/MapBuilding.h"
#include "view/city/MapClip.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

namespace {

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using managers::StageManager;
using testsupport::LineLoss;
using view::city::MapClip;

// "ann"'s plot 6 is bought and empty in the sample world.
constexpr int32_t PLOT = 6;

// How the new quarry on plot 6 is lost to the client.
enum class Loss {
    Restart,          // the server restarts from its world file, which has no quarry there
    CancelReplyCut,   // the quarry is cancelled and the answer (the empty plot's record) is lost
};

std::string describe(Loss loss) { return loss == Loss::Restart ? "ServerRestart" : "CancelsReplyCut"; }
void PrintTo(Loss loss, std::ostream* os) { *os << describe(loss); }

class LostLineCityTest : public testsupport::LostLineTest, public ::testing::WithParamInterface<Loss> {
protected:
    std::shared_ptr<view::city::CityMap> map() const { return StageManager::uiLayer()->cityMap(); }
    std::shared_ptr<view::city::MapBuilding> plotView() const { return map()->buildingViews()[PLOT - 1]; }
    static protocol::city::BuildingPtr record() { return model::city::CityDataCache::getInstance()->getBuildingByPosition(PLOT); }
    // A tap on the plot's footprint, then the menu's or the list's own time to come up.
    void tapPlot() {
        clickAt(plotView()->localToGlobal({117, 59}));
        settledFrames(10);
    }
    static bool showsBuildInProgress(const view::city::MapBuilding& v) {
        return v.buildInProgress() && v.buildInProgress()->parent() == &v;
    }
    static bool showsEmptyGround(const view::city::MapBuilding& v) {
        return v.ground() && v.ground()->parent() == &v && v.ground()->kind() == MapClip::EMPTY_GROUND_1;
    }
};

TEST_P(LostLineCityTest, ABuildingTheServerNoLongerHasLeavesItsPlotEmptyAfterReconnect) {
    // The quarry from the plot's new-building list.
    tapPlot();
    auto list = StageManager::uiLayer()->newBuildingWin();
    ASSERT_TRUE(list->stage());
    click(list->tile(BuildingEnum::QUARRY));
    ASSERT_TRUE(until([] { return record() && record()->id == BuildingEnum::QUARRY; }));
    settledFrames(5);
    ASSERT_TRUE(showsBuildInProgress(*plotView()));

    if (GetParam() == Loss::Restart) {
        loseLine(LineLoss::Restart);
    } else {
        tapPlot();
        ASSERT_TRUE(map()->menuShown());
        click(rt::SkinLibrary::find(*map()->upgradeButtons(), "pbCancel"));
        ASSERT_TRUE(StageManager::tipLayer()->confirmWin()->parent());
        ASSERT_NO_FATAL_FAILURE(armCut(protocol::ReplyCommand::CMD_S2C_RET_BUILDDATA, 0));
        click(StageManager::tipLayer()->confirmWin()->pbOK);
        ASSERT_TRUE(server->waitFor("cut game 11 0", [this] { frameAfter(33); }));
    }
    ASSERT_TRUE(reconnect());
    ASSERT_TRUE(until([] { return record() && record()->id == 0; })) << "the entry has no building on the plot";
    EXPECT_EQ(record()->level, 0);
    EXPECT_EQ(record()->status, BuildingStatusEnum::NULL_STATUS);
    EXPECT_TRUE(model::city::CityDataCache::getInstance()->getBuildingsByID(BuildingEnum::QUARRY).size() == 1u)
        << "only the sample's quarry of plot 2";
    settledFrames(5);
    EXPECT_FALSE(showsBuildInProgress(*plotView()));
    // The cleared plot's ruin, then the empty ground, which opens the list again.
    ASSERT_TRUE(gameTime(12000, [this] { return showsEmptyGround(*plotView()); }));
    tapPlot();
    ASSERT_TRUE(list->stage());
    EXPECT_EQ(list->position(), PLOT);
}

INSTANTIATE_TEST_SUITE_P(LostBuilding, LostLineCityTest, ::testing::Values(Loss::Restart, Loss::CancelReplyCut),
                         [](const ::testing::TestParamInfo<Loss>& info) { return describe(info.param); });

}  // namespace
