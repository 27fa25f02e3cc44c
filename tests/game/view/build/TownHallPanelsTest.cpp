// The town hall's info panel and upgrade preview on the building window, headless through the
// stage's hit test: the star row and its price, the speed bonus, the caps, buying stars, the
// unlock tiles and their selection, and the preview's figures.
#include <gtest/gtest.h>

#include "effect/EffectPlayer.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/role/RoleDataCache.h"
#include "protocol/RequestCommand.h"
#include "support/CityFixture.h"
#include "support/Golden.h"
#include "support/RoleState.h"
#include "view/build/BuildWin.h"
#include "view/build/GainFigures.h"
#include "view/build/TownHallDetailInfo.h"
#include "view/build/TownHallUpgradeDetail.h"
#include "view/city/MapBuilding.h"
#include "view/king/StarLevelIcon.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"
#include "view/utils/HSwipePane.h"
#include "com/mirastel/window/StandardTipWin.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using testsupport::record;
namespace role = testsupport::role;

namespace {

// The town hall stands at position 39 throughout. The starting role has 3 of 5 stars and a build
// speed of 100, which the panel reads as no bonus.
class TownHallPanelsTest : public testsupport::CityTest {
protected:
    // The role values go in before showCity(), so the views are built on them. Tests that change a
    // value afterwards have to send the matching role event for an open panel to follow.
    void SetUp() override {
        CityTest::SetUp();
        role::setLevel(16);
        role::setStar(3);
        role::setMaxStar(5);
        role::setBuildSpeed(100);
        role::setMaxPopulation(120);
        feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 4));
        layer = showCity();
    }
    model::city::CityDataCache& city() { return *model::city::CityDataCache::getInstance(); }
    void feed(protocol::city::BuildingPtr b) { city().updateBuildingInfo(std::move(b)); }
    // The page is switched to the building first and the window opened after. The result is null
    // if the page shows another kind of panel.
    std::shared_ptr<view::build::TownHallDetailInfo> openTownHall() {
        layer->buildWin()->infoPage()->showBuildingInfo(39);
        layer->open(layer->buildWin(), false);
        return std::dynamic_pointer_cast<view::build::TownHallDetailInfo>(layer->buildWin()->infoPage()->detailInfo());
    }
    // Call it after the role setters: the open panel redraws its stars, price and speed on this
    // event.
    void baseInfoUpdate() {
        rt::Event e(events::RoleDataEvent::BASE_INFO_UPDATE);
        model::role::RoleDataCache::getInstance()->dispatchEvent(e);
    }
    std::shared_ptr<view::layers::UILayer> layer;
};

TEST_F(TownHallPanelsTest, StarRowPriceAndSpeedFollowThePlayer) {
    auto panel = openTownHall();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->starIcon()->level(), 3);
    EXPECT_EQ(panel->starIcon()->maxLevel(), 5);
    struct Case {
        int32_t star, maxStar, speed;
        const char* price;
        const char* speedText;
    };
    // The bonus is the speed above 100, so 125 reads 25% and 110 reads 10%. The price is 4 while a
    // star can still be bought, at 3 of 5 and at 0 of 2 alike, and 0 once the row is full at 5 of
    // 5.
    for (const Case& c : {Case{3, 5, 100, "4", "城市建造速度：0%"}, Case{5, 5, 125, "0", "城市建造速度：25%"},
                          Case{0, 2, 110, "4", "城市建造速度：10%"}}) {
        role::setStar(c.star);
        role::setMaxStar(c.maxStar);
        role::setBuildSpeed(c.speed);
        baseInfoUpdate();
        EXPECT_EQ(panel->txStarCost()->text(), c.price) << c.star << "/" << c.maxStar;
        EXPECT_EQ(panel->txSpeed()->text(), c.speedText);
    }
    // A king level without a row empties the star row and leaves the texts.
    role::setLevel(0);
    baseInfoUpdate();
    EXPECT_EQ(panel->starIcon()->maxLevel(), 0);
    EXPECT_FALSE(panel->starIcon()->bitmapData());
    // This 4 is left over from the last case, 0 of 2 stars; the missing row must not overwrite it.
    EXPECT_EQ(panel->txStarCost()->text(), "4");
}

TEST_F(TownHallPanelsTest, CapsShowWhileOnTheStageAndClearWhenItLeaves) {
    auto panel = openTownHall();
    ASSERT_EQ(panel->capImages().size(), 4u);
    for (const auto& cap : panel->capImages()) EXPECT_TRUE(cap->bitmapData());
    // Index 2 is the gold cap. Its width is kept because a number with more digits is drawn as a
    // wider picture.
    const int gold = panel->capImages()[2]->bitmapData()->width();
    role::setMaxGoldCoins(1234567);
    rt::Event e(events::RoleDataEvent::RESOURCE_UPDATE);
    model::role::RoleDataCache::getInstance()->dispatchEvent(e);
    EXPECT_GT(panel->capImages()[2]->bitmapData()->width(), gold);
    layer->close(layer->buildWin());
    // These are the same image objects that were filled above, so leaving the stage has to empty
    // them and not just hide the window.
    for (const auto& cap : panel->capImages()) EXPECT_FALSE(cap->bitmapData());
}

TEST_F(TownHallPanelsTest, BuyingStarsAsksTheShopFromTheEndOfTheTutorial) {
    auto panel = openTownHall();
    auto tips = managers::StageManager::tipLayer();
    role::setGuideStep(20);
    // During the tutorial the press is swallowed: neither a question nor a tip appears.
    click(panel->pbBuyStar());
    EXPECT_FALSE(tips->confirmWin() && tips->confirmWin()->parent());
    EXPECT_TRUE(tips->floatTips().empty());

    role::setGuideStep(35);
    // Five stars equal the maximum set in SetUp, so the press ends in a single tip and no request.
    role::setStar(5);
    click(panel->pbBuyStar());
    EXPECT_EQ(tips->floatTips().size(), 1u);
    EXPECT_TRUE(sent().empty());

    role::setStar(3);
    click(panel->pbBuyStar());
    ASSERT_TRUE(tips->confirmWin() && tips->confirmWin()->parent());
    // The question has to name the price, which is 4 for a player with 3 of 5 stars.
    EXPECT_NE(tips->confirmWin()->content().find("4"), std::string::npos);
    click(tips->confirmWin()->pbOK);
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, protocol::RequestCommand::CMD_C2S_REQ_BUY_STARLEVEL);
    // The request carries no data at all, neither the star wanted nor the price.
    EXPECT_TRUE(s[0].body.empty());
}

TEST_F(TownHallPanelsTest, UnlockTilesGoInRowsOfThreeAndOneRowInThePreview) {
    // The top town hall level unlocks one row; six more make seven.
    auto* config = managers::ConfigDataCache::getInstance();
    const auto* base = config->getUnlockBuildings(BuildingEnum::TOWN_HALL, 11);
    // The lookup can return null for a level without unlocks, which counts as zero here.
    const size_t had = base ? base->size() : 0;
    // Six entries are added whatever was there before. With one present, i runs from 1 to 6: the
    // odd values add walls and the even ones taverns, three of each.
    for (size_t i = had; i < 6 + had; ++i)
        config->updatePrebuildingData(BuildingEnum::TOWN_HALL, 11,
                                      config->getBuildInfoByIDAndLevel(i % 2 ? BuildingEnum::WALL : BuildingEnum::TAVERN, 2));
    // Level 10 makes the panel look up the unlocks of level 11. The feed comes after the config
    // was extended, so the panel is filled from the longer list.
    feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 10));
    auto panel = openTownHall();
    const size_t n = config->getUnlockBuildings(BuildingEnum::TOWN_HALL, 11)->size();
    ASSERT_EQ(n, 6 + had);
    ASSERT_EQ(n, 7u);
    const auto& rows = *panel->unlockPane()->itemList();
    ASSERT_EQ(rows.size(), 3u);
    // Seven tiles in rows of three leave one tile in the last row.
    const int expected[] = {3, 3, 1};
    for (size_t r = 0; r < 3; ++r) EXPECT_EQ(std::dynamic_pointer_cast<rt::Sprite>(rows[r])->numChildren(), expected[r]);
    // A wall row is drawn with the part-wall view.
    bool wallSeen = false;
    for (const auto& tile : panel->tiles()) {
        if (tile->unlockBuilding()->buildingID() != BuildingEnum::WALL) continue;
        wallSeen = true;
        EXPECT_EQ(tile->mapBuilding()->flag(), BuildingEnum::PART_WALL_VIEW);
    }
    // Without this, the loop would pass even if no wall tile had been made.
    EXPECT_TRUE(wallSeen);

    // The preview of level 4 shows its eight unlocks in one row, with the caps and their gains.
    view::build::TownHallUpgradeDetail preview;
    preview.setBuilding(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 4));
    // A building at level 4 previews what level 5 unlocks, all in one swipe pane.
    EXPECT_EQ(preview.unlockPane()->itemCount(), static_cast<int>(config->getUnlockBuildings(BuildingEnum::TOWN_HALL, 5)->size()));
    for (const auto& figure : preview.images()) EXPECT_TRUE(figure->bitmapData());
    // Image 0 is a cap and image 1 the gain beside it. Only the gain is tinted, and it starts
    // exactly where the cap's picture ends.
    EXPECT_EQ(preview.images()[1]->colorTransform().greenMultiplier, view::build::GainFigures::GAIN_TINT.greenMultiplier);
    EXPECT_EQ(preview.images()[0]->colorTransform().greenMultiplier, 1);
    EXPECT_EQ(preview.images()[1]->x(), preview.images()[0]->x() + preview.images()[0]->bitmapData()->width());
    EXPECT_FALSE(preview.mouseEnabled());
    // At the top level, or without a building, nothing is drawn.
    for (auto b : {record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 10), protocol::city::BuildingPtr{}}) {
        // The preview is reused, so the figures of level 4 must be cleared. The config now lists
        // seven unlocks for level 11, and the preview still has to stay empty at level 10.
        preview.setBuilding(b);
        for (const auto& figure : preview.images()) EXPECT_FALSE(figure->bitmapData());
        EXPECT_EQ(preview.unlockPane()->itemCount(), 0);
    }
}

TEST_F(TownHallPanelsTest, ASelectedTileKeepsOneEffectAndTakesNoPresses) {
    view::build::TownHallUpgradeUnlockItem tile;
    // Deselecting a tile that was never selected must not create an effect.
    tile.setSelected(false);
    EXPECT_FALSE(tile.effect());
    tile.setSelected(true);
    auto effect = tile.effect();
    ASSERT_TRUE(effect);
    tile.setSelected(true);
    // The pointer is compared to show that selecting twice keeps the running effect and does not
    // stack a second one.
    EXPECT_EQ(tile.effect(), effect);
    // Child 0 is drawn first, so the effect lies beneath the tile's other content.
    EXPECT_EQ(tile.getChildAt(0), effect);
    EXPECT_FALSE(tile.mouseEnabled());
    EXPECT_EQ(effect->effectFile().find("roundBorderEffect.eff") != std::string::npos, true);
    tile.setSelected(false);
    // The local pointer keeps the effect alive, so its detachment from the tile can be checked
    // here.
    EXPECT_FALSE(effect->parent());
    EXPECT_TRUE(tile.mouseEnabled());
    // A null building must be accepted and empties both the level figure and the building view.
    tile.setUnlockBuilding(nullptr);
    EXPECT_FALSE(tile.levelImage()->bitmapData());
    EXPECT_FALSE(tile.mapBuilding()->building());
}

TEST_F(TownHallPanelsTest, GoldenBuildWindowWithTheTownHall) {
    // The tavern has to exist for its tab to be clicked below.
    feed(record(1, BuildingEnum::TAVERN, BuildingStatusEnum::IDLE, 3));
    openTownHall();
    // Reached as a player would: the tavern's tab, then back on the town hall's.
    click(layer->buildWin()->infoPage()->tab(BuildingEnum::TAVERN));
    click(layer->buildWin()->infoPage()->tab(BuildingEnum::TOWN_HALL));
    // Moves the stage on by a fixed time after the tab change, so the picture is compared at the
    // same moment in each run.
    runFor(400);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "build_window_town_hall"));
}

}  // namespace
