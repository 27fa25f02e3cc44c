// The upgrade confirmation headless through the stage's hit test: filling for a building, cost
// colours against the stock (live on resource updates), the prerequisite by the highest building
// of its type (live on building updates), the preview swap, OK with its 300 ms cooldown, the close
// button and its tutorial lock, and the top level.
#include <gtest/gtest.h>

#include <algorithm>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/GuideControlsEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "protocol/RequestCommand.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/build/BaseUpgradeDetail.h"
#include "view/build/GoldMineUpgradeDetail.h"
#include "view/build/UpgradeDetailWin.h"
#include "view/city/MapBuilding.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapButton.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using model::global::GameConst;
using protocol::RequestCommand;
using testsupport::record;
using Bytes = std::vector<uint8_t>;

namespace {

::testing::AssertionResult shows(const std::shared_ptr<rt::Bitmap>& image, const std::string& text) {
    auto want = com::mirastel::utils::BitmapNumeric::generate(text);
    const auto& got = image->bitmapData();
    if (!got) return ::testing::AssertionFailure() << "empty, wanted " << text;
    if (got->width() != want->width() || got->height() != want->height() ||
        !std::equal(got->data(), got->data() + got->width() * got->height(), want->data()))
        return ::testing::AssertionFailure() << "not " << text;
    return ::testing::AssertionSuccess();
}

bool red(const std::shared_ptr<rt::Bitmap>& image) {
    const auto& c = image->colorTransform();
    return c.redMultiplier == 1 && c.greenMultiplier == 0 && c.blueMultiplier == 0;
}

class UpgradeDetailWinTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 3));
        feed(record(2, BuildingEnum::GOLD_MINE, BuildingStatusEnum::IDLE, 1));
        layer = showCity();
        win = layer->upgradeDetailWin();
    }
    model::city::CityDataCache& city() { return *model::city::CityDataCache::getInstance(); }
    managers::ConfigDataCache& config() { return *managers::ConfigDataCache::getInstance(); }
    void feed(protocol::city::BuildingPtr b) { city().updateBuildingInfo(std::move(b)); }
    // As the city menu opens it: on the screen first, then the building.
    void openOn(int32_t position) {
        layer->open(win, false);
        win->setBuilding(city().getBuildingByPosition(position));
    }
    void resourcesChanged() {
        model::role::RoleDataCache::getInstance()->dispatchEvent(rt::Event(events::RoleDataEvent::RESOURCE_UPDATE));
    }
    bool open() const { return win->parent() != nullptr; }

    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<view::build::UpgradeDetailWin> win;
};

TEST_F(UpgradeDetailWinTest, FillsTheNextLevelAndColoursCostsBeyondTheStock) {
    // Gold mine level 2: 240 s, 1200 gold, 800 stone.
    testsupport::role::setGoldCoins(1200);
    testsupport::role::setStone(799);
    openOn(2);
    EXPECT_TRUE(shows(win->titleImage(), "Lv1\u2192Lv2"));
    EXPECT_TRUE(shows(win->timeImage(), "00:04:00"));
    EXPECT_TRUE(shows(win->coinImage(), "1200"));
    EXPECT_TRUE(shows(win->stoneImage(), "800"));
    EXPECT_FALSE(red(win->coinImage())) << "equal to the stock";
    EXPECT_TRUE(red(win->stoneImage()));
    ASSERT_TRUE(win->buildingView()->building());
    EXPECT_EQ(win->buildingView()->building()->level, 2);
    EXPECT_EQ(city().getBuildingByPosition(2)->level, 1) << "the cache's record is left alone";
    EXPECT_EQ(win->buildingView()->flag(), "");
    EXPECT_DOUBLE_EQ(win->buildingView()->scaleX(), 0.6);
    EXPECT_TRUE(win->pbOK()->enabled());
    EXPECT_FALSE(win->txPrebuilding()->visible());

    // Spent elsewhere, then the stock grows: the colours follow each resource update.
    testsupport::role::setGoldCoins(1199);
    resourcesChanged();
    EXPECT_TRUE(red(win->coinImage()));
    testsupport::role::setGoldCoins(5000);
    testsupport::role::setStone(5000);
    resourcesChanged();
    EXPECT_FALSE(red(win->coinImage()));
    EXPECT_FALSE(red(win->stoneImage()));
    // Closed, the window no longer follows.
    layer->close(win);
    testsupport::role::setStone(0);
    resourcesChanged();
    EXPECT_FALSE(red(win->stoneImage()));

    // A row without a stone cost shows no stone figure at all.
    config().getBuildInfoByIDAndLevel(BuildingEnum::GOLD_MINE, 2)->upgradeCostStone = 0;
    openOn(2);
    EXPECT_FALSE(win->stoneImage()->bitmapData());
    EXPECT_TRUE(shows(win->coinImage(), "1200"));
}

TEST_F(UpgradeDetailWinTest, TheWallShowsItsOnePieceViewAndPreviewsAreReplaced) {
    feed(record(38, BuildingEnum::WALL, BuildingStatusEnum::IDLE, 2));
    openOn(38);
    EXPECT_EQ(win->buildingView()->flag(), BuildingEnum::PART_WALL_VIEW);
    EXPECT_EQ(win->buildingView()->building()->level, 3);
    openOn(2);
    EXPECT_EQ(win->buildingView()->flag(), "");
    // Two sets leave one preview, the type's own, given the building at its current level.
    openOn(2);
    EXPECT_EQ(win->detailHolder()->numChildren(), 1);
    auto preview = std::dynamic_pointer_cast<view::build::GoldMineUpgradeDetail>(win->detail());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->building(), city().getBuildingByPosition(2));
    EXPECT_EQ(preview->parent(), win->detailHolder().get());
    // No building: view, title, time and costs empty; the preview stays.
    win->setBuilding(nullptr);
    EXPECT_FALSE(win->buildingView()->building());
    EXPECT_FALSE(win->titleImage()->bitmapData());
    EXPECT_FALSE(win->timeImage()->bitmapData());
    EXPECT_FALSE(win->coinImage()->bitmapData());
    EXPECT_EQ(win->detailHolder()->numChildren(), 1);
}

TEST_F(UpgradeDetailWinTest, ThePrerequisiteIsTheHighestOfItsTypeAndFollowsUpdates) {
    // Gold mine level 2 needs here a kitchen at level 3; the lower kitchen does not block.
    auto row = config().getBuildInfoByIDAndLevel(BuildingEnum::GOLD_MINE, 2);
    row->setUpgradePrebuilding(BuildingEnum::KITCHEN);
    row->setUpgradePrebuildingLevel(3);
    feed(record(3, BuildingEnum::KITCHEN, BuildingStatusEnum::IDLE, 1));
    feed(record(4, BuildingEnum::KITCHEN, BuildingStatusEnum::IDLE, 3));
    openOn(2);
    EXPECT_TRUE(win->pbOK()->enabled());
    EXPECT_FALSE(win->txPrebuilding()->visible());

    row->setUpgradePrebuildingLevel(4);
    openOn(2);
    EXPECT_FALSE(win->pbOK()->enabled());
    ASSERT_TRUE(win->txPrebuilding()->visible());
    const auto& text = win->txPrebuilding()->text();
    EXPECT_NE(text.find(config().getBuildingByID(BuildingEnum::KITCHEN)->name), std::string::npos) << text;
    EXPECT_NE(text.find("Lv4"), std::string::npos) << text;
    // Disabled, OK sends nothing.
    click(win->pbOK());
    EXPECT_TRUE(sent().empty());
    // The kitchen finishes its upgrade: OK comes back without reopening.
    feed(record(4, BuildingEnum::KITCHEN, BuildingStatusEnum::IDLE, 4));
    EXPECT_TRUE(win->pbOK()->enabled());
    EXPECT_FALSE(win->txPrebuilding()->visible());
}

TEST_F(UpgradeDetailWinTest, OkSendsTheLevelUpAndASecondPressWithin300msIsIgnored) {
    // All workers busy: the controller refuses, the window stays.
    testsupport::role::setNumBusyWorkers(1);
    openOn(2);
    click(win->pbOK());
    EXPECT_TRUE(open());
    EXPECT_TRUE(sent().empty());
    managers::StageManager::tipLayer()->removeTipWin();
    testsupport::role::setNumBusyWorkers(0);
    runFor(200);
    click(win->pbOK());
    EXPECT_TRUE(open()) << "still cooling down";
    EXPECT_TRUE(sent().empty());
    runFor(150);
    click(win->pbOK());
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, RequestCommand::CMD_C2S_BUILD_LEVELUP);
    EXPECT_EQ(s[0].body, (Bytes{2, 0}));
    EXPECT_FALSE(open()) << "closed once the request is out";
    EXPECT_FALSE(layer->currentOpenedWin());
}

TEST_F(UpgradeDetailWinTest, TutorialLocksTheCloseButtonAndPointsAtOk) {
    openOn(2);
    EXPECT_EQ(win->getControlsByID(enums::GuideControlsEnum::UPDATEDETAIL_PBOK), win->pbOK());
    EXPECT_FALSE(win->getControlsByID(enums::GuideControlsEnum::UPDATEDETAIL_PBOK + 1));
    win->setScrollEnabled(false);
    click(win->pbClose());
    EXPECT_TRUE(open());
    win->setScrollEnabled(true);
    click(win->pbClose());
    EXPECT_FALSE(open());
    EXPECT_TRUE(sent().empty());
    // Shown by the build window as the tip layer's extra window, the same buttons close it there.
    managers::StageManager::tipLayer()->showWin(win);
    win->setBuilding(city().getBuildingByPosition(2));
    click(win->pbClose());
    EXPECT_FALSE(open());
}

TEST_F(UpgradeDetailWinTest, AtTheTopLevelOkIsOffAndNoPrerequisiteIsAskedFor) {
    feed(record(5, BuildingEnum::GOLD_MINE, BuildingStatusEnum::IDLE, 10));
    openOn(5);
    EXPECT_FALSE(win->nextLevelInfo());
    EXPECT_TRUE(shows(win->titleImage(), "Lv10\u2192Lv11"));
    EXPECT_EQ(win->buildingView()->building()->level, 11);
    EXPECT_FALSE(win->timeImage()->bitmapData());
    EXPECT_FALSE(win->coinImage()->bitmapData());
    EXPECT_FALSE(win->stoneImage()->bitmapData());
    EXPECT_FALSE(win->pbOK()->enabled());
    EXPECT_FALSE(win->txPrebuilding()->visible());
    // The preview sets none of its figures.
    auto preview = std::dynamic_pointer_cast<view::build::BaseUpgradeDetail>(win->detail());
    ASSERT_TRUE(preview);
    for (const auto& figure : preview->images()) EXPECT_FALSE(figure->bitmapData());
    // Updates change nothing; OK sends nothing.
    feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 4));
    resourcesChanged();
    EXPECT_FALSE(win->pbOK()->enabled());
    EXPECT_FALSE(win->txPrebuilding()->visible());
    click(win->pbOK());
    EXPECT_TRUE(open());
    EXPECT_TRUE(sent().empty());
}

}  // namespace
