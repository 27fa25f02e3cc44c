// The resource buildings' info panels on the building window, headless through the stage's hit
// test: tiles ordered by level in rows of three, taps on tiles (also at the end of a drag), the
// type buttons' jumps and tips, and what showing and leaving the screen do to the marks.
#include <gtest/gtest.h>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/config/building/GoldMineVo.h"
#include "support/CityFixture.h"
#include "view/build/BuildWin.h"
#include "view/build/GoldMineDetailInfo.h"
#include "view/build/KitchenDetailInfo.h"
#include "view/build/QuarryDetailInfo.h"
#include "effect/EffectPlayer.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/VSwipePane.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using testsupport::record;

namespace {

class ResourcePanelsTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 4));
        int32_t plot = 1;
        for (int32_t level : {3, 7, 5, 1}) feed(record(plot++, BuildingEnum::GOLD_MINE, BuildingStatusEnum::IDLE, level));
        layer = showCity();
        tips = managers::StageManager::tipLayer();
    }
    void feed(protocol::city::BuildingPtr b) { model::city::CityDataCache::getInstance()->updateBuildingInfo(std::move(b)); }
    std::shared_ptr<view::build::BuildInfoPage> page() const { return layer->buildWin()->infoPage(); }
    template <class Panel>
    std::shared_ptr<Panel> open(int32_t position) {
        page()->showBuildingInfo(position);
        if (!layer->buildWin()->stage()) layer->open(layer->buildWin(), false);
        return std::dynamic_pointer_cast<Panel>(page()->detailInfo());
    }
    std::vector<std::string> floatTexts() const {
        std::vector<std::string> out;
        for (const auto& t : tips->floatTips()) out.push_back(t->text());
        return out;
    }

    static bool marked(const std::shared_ptr<view::build::TownHallUpgradeUnlockItem>& tile) {
        return tile->effect() && tile->effect()->parent() == tile.get();
    }

    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<view::layers::TipLayer> tips;
};

TEST_F(ResourcePanelsTest, TilesGoHighestFirstInRowsOfThreeWithTheFiguresOfTheShownLevel) {
    auto panel = open<view::build::GoldMineDetailInfo>(1);
    ASSERT_TRUE(panel);
    const auto& rows = *panel->tileList()->itemList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Sprite>(rows[0])->numChildren(), 3);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Sprite>(rows[1])->numChildren(), 1);
    std::vector<int32_t> levels, plots;
    for (const auto& tile : panel->itemList()) {
        levels.push_back(tile->unlockBuilding()->level);
        plots.push_back(tile->position());
    }
    EXPECT_EQ(levels, (std::vector<int32_t>{7, 5, 3, 1}));
    EXPECT_EQ(plots, (std::vector<int32_t>{2, 3, 1, 4}));
    EXPECT_DOUBLE_EQ(panel->itemList()[1]->x(), 110);
    EXPECT_DOUBLE_EQ(panel->itemList()[2]->x(), 220);
    // The figures are the shown mine's (level 3): output x 60, storage.
    const auto row = managers::ConfigDataCache::getInstance()->getGoldMineByLevel(3);
    using com::mirastel::utils::BitmapNumeric;
    EXPECT_EQ(panel->outputImage()->bitmapData()->width(), BitmapNumeric::generate(std::to_string(row->coinIncrement * 60))->width());
    EXPECT_EQ(panel->storageImage()->bitmapData()->width(), BitmapNumeric::generate(std::to_string(row->goldCoinsProtect))->width());
    EXPECT_TRUE(panel->typeButton(BuildingEnum::GOLD_MINE)->selected());
    EXPECT_FALSE(panel->selectedItem());
    // A mine still being built at level 0 has no figures and an empty tile.
    feed(record(5, BuildingEnum::GOLD_MINE, BuildingStatusEnum::BUILDING, 0));
    open<view::build::GoldMineDetailInfo>(5);
    EXPECT_FALSE(panel->outputImage()->bitmapData());
    EXPECT_EQ(panel->itemList().size(), 5u);
    EXPECT_FALSE(panel->itemList()[4]->unlockBuilding());
}

TEST_F(ResourcePanelsTest, ATapShowsTheTilesBuildingAndKeepsItsMarkUntilThePanelLeaves) {
    auto panel = open<view::build::GoldMineDetailInfo>(1);
    auto tile = panel->itemList()[0];
    click(tile);
    EXPECT_EQ(page()->building()->position, 2);
    EXPECT_EQ(page()->detailInfo(), panel);
    EXPECT_EQ(panel->selectedItem(), tile);
    EXPECT_TRUE(marked(tile));
    // The marked tile takes no taps; another one moves the mark.
    click(tile);
    EXPECT_EQ(page()->building()->position, 2);
    auto last = panel->itemList()[3];
    // A press that drags the list and is let go over the same tile still taps it.
    const rt::Point c = centreOf(last);
    input->pointerDown(0, c.x, c.y - 45);
    input->pointerMove(0, c.x, c.y + 20);
    input->pointerUp(0, c.x, c.y + 20);
    EXPECT_TRUE(panel->tileList()->isDrag());
    EXPECT_EQ(page()->building()->position, 4);
    EXPECT_FALSE(marked(tile));
    EXPECT_EQ(panel->selectedItem(), last);

    // Closing and opening again: no mark, the own button pressed again.
    layer->close(layer->buildWin());
    EXPECT_FALSE(panel->typeButton(BuildingEnum::GOLD_MINE)->selected());
    open<view::build::GoldMineDetailInfo>(1);
    EXPECT_FALSE(panel->selectedItem());
    for (const auto& t : panel->itemList()) EXPECT_FALSE(marked(t));
    EXPECT_TRUE(panel->typeButton(BuildingEnum::GOLD_MINE)->selected());
}

TEST_F(ResourcePanelsTest, TypeButtonsJumpToTheHighestBuildingOrTellThereIsNone) {
    // No kitchen and no quarry yet.
    auto gold = open<view::build::GoldMineDetailInfo>(1);
    click(gold->typeButton(BuildingEnum::KITCHEN));
    click(gold->typeButton(BuildingEnum::QUARRY));
    EXPECT_EQ(floatTexts(), (std::vector<std::string>{"您没有厨房", "您没有石矿"}));
    EXPECT_EQ(page()->detailInfo(), gold);

    feed(record(10, BuildingEnum::KITCHEN, BuildingStatusEnum::IDLE, 2));
    feed(record(11, BuildingEnum::KITCHEN, BuildingStatusEnum::IDLE, 4));
    click(gold->typeButton(BuildingEnum::KITCHEN));
    EXPECT_EQ(page()->building()->position, 11);
    auto kitchen = std::dynamic_pointer_cast<view::build::KitchenDetailInfo>(page()->detailInfo());
    ASSERT_TRUE(kitchen);
    EXPECT_TRUE(kitchen->typeButton(BuildingEnum::KITCHEN)->selected());
    EXPECT_FALSE(gold->typeButton(BuildingEnum::GOLD_MINE)->selected());
    runFor(3000);
    click(kitchen->typeButton(BuildingEnum::QUARRY));
    EXPECT_EQ(floatTexts(), std::vector<std::string>{"您没有石矿"});
    // The gold-mine button jumps to the highest mine.
    click(kitchen->typeButton(BuildingEnum::GOLD_MINE));
    EXPECT_EQ(page()->building()->position, 2);

    // A quarry's gold-mine button with no mine in the city tells nothing.
    for (int32_t plot = 1; plot <= 4; ++plot) feed(record(plot, 0, 0, 0));
    feed(record(12, BuildingEnum::QUARRY, BuildingStatusEnum::IDLE, 1));
    auto quarry = open<view::build::QuarryDetailInfo>(12);
    ASSERT_TRUE(quarry);
    runFor(3000);
    click(quarry->typeButton(BuildingEnum::GOLD_MINE));
    EXPECT_TRUE(floatTexts().empty());
    EXPECT_EQ(page()->detailInfo(), quarry);
}

}  // namespace
