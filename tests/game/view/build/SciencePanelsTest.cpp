// The science centre's info panel and upgrade preview on the building window, headless through
// the stage's hit test: the research cards, the cost of the chosen next level, the running
// research's bar and its once-a-second tick, the buttons' requests, and the opened categories.
#include <gtest/gtest.h>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/progressBar/TransparentProgressBar.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/config/building/ScienceCenterVo.h"
#include "model/unit/UnitDataCache.h"
#include "platform/ByteArray.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/unit/UnitMessage.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/build/BuildWin.h"
#include "view/build/ScienceDetailInfo.h"
#include "view/build/ScienceUpgradeDetail.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/unit/ResearchCard.h"
#include "view/unit/UnitBaseCard.h"
#include "view/unit/UnitIcon.h"
#include "view/utils/BitmapButton.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using testsupport::record;
namespace role = testsupport::role;

namespace {

// Fixture for the science centre's screens. Tests put state in through the city and unit caches,
// open the panel on the building window and read its controls back. The server clock is pinned at
// 100000 seconds, so a research start written as 100000 minus n means n seconds have already
// passed.
class SciencePanelsTest : public testsupport::CityTest {
protected:
    // The three buildings are in the cache before the city is shown. The science centre stands on
    // plot 5, which openScience() relies on, and the level-3 barracks decides how many research
    // cards are enabled.
    void SetUp() override {
        CityTest::SetUp();
        feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 4));
        feed(record(5, BuildingEnum::SCIENCE_CENTER, BuildingStatusEnum::IDLE, 5));
        feed(record(3, BuildingEnum::BARRACK, BuildingStatusEnum::IDLE, 3));
        setServerSeconds(100000);
        layer = showCity();
    }
    void feed(protocol::city::BuildingPtr b) { model::city::CityDataCache::getInstance()->updateBuildingInfo(std::move(b)); }
    // Picks the building first and then opens the window. The result is null when the page shows
    // some other kind of panel, so a test that asserts on it also checks the panel type for plot
    // 5.
    std::shared_ptr<view::build::ScienceDetailInfo> openScience() {
        layer->buildWin()->infoPage()->showBuildingInfo(5);
        layer->open(layer->buildWin(), false);
        return std::dynamic_pointer_cast<view::build::ScienceDetailInfo>(layer->buildWin()->infoPage()->detailInfo());
    }
    // The research-state reply as the server sends it: u16 flag 3, u32 start, u32 unit id.
    static void research(uint32_t start, uint32_t unitID) {
        rt::ByteArray body;
        body.writeShort(3);
        body.writeUnsignedInt(start);
        body.writeUnsignedInt(unitID);
        // Back to the start, because read() takes its fields from the current position, which the
        // writes have left at the end.
        body.setPosition(0);
        protocol::unit::UnitMessage m(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_BING);
        m.read(body);
        model::unit::UnitDataCache::getInstance()->updateUnitInfo(m);
    }

    std::shared_ptr<view::layers::UILayer> layer;
};

TEST_F(SciencePanelsTest, TheRunningResearchFillsItsBarAndCountsDownOnceASecond) {
    // The running unit is 101, but the duration comes from the row of the level being researched,
    // 102. Changing 101 here would leave the bar's maximum alone.
    managers::ConfigDataCache::getInstance()->getUnitByID(102)->upgradeCostTime = 600;
    auto panel = openScience();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->mcProgressBar()->visible());
    EXPECT_FALSE(panel->pbCancel()->visible() || panel->pbFinishUpdataNow()->visible());

    // Arrives while the panel is open, so the bar has to appear without reopening. With 200 of 600
    // seconds gone, 400 are left, shown as 00:06:40.
    research(100000 - 200, 101);
    const auto& bar = panel->mcProgressBar();
    ASSERT_TRUE(bar->visible());
    EXPECT_TRUE(panel->pbCancel()->visible() && panel->pbFinishUpdataNow()->visible());
    EXPECT_EQ(bar->max(), 600);
    EXPECT_EQ(bar->current(), 200);
    EXPECT_EQ(bar->shownText(), "00:06:40");
    EXPECT_EQ(panel->icon()->level(), 2);
    runFor(1000, 100);
    EXPECT_EQ(bar->current(), 201);
    EXPECT_TRUE(panel->ticking());
    // Leaving the screen stops the tick.
    layer->close(layer->buildWin());
    EXPECT_FALSE(panel->ticking());

    // Begun longer ago than it lasts: full, no time left, the tick stops at its first beat.
    research(100000 - 700, 101);
    // The bar fetched before closing is still the one read below, so the window must hand back the
    // same panel when it opens again.
    panel = openScience();
    EXPECT_EQ(bar->shownText(), "00:00:00");
    const int full = bar->current();
    // 700 seconds have passed out of 600. The test only requires a value above the maximum, then
    // keeps it to show that the last beat doesn't move the bar.
    EXPECT_GT(full, 600);
    runFor(1000, 100);
    EXPECT_FALSE(panel->ticking());
    EXPECT_EQ(bar->current(), full);

    // Nothing running: the bar and its buttons go, the icon empties.
    research(0, 0);
    EXPECT_FALSE(bar->visible() || panel->pbCancel()->visible() || panel->pbFinishUpdataNow()->visible());
    EXPECT_EQ(panel->icon()->icon(), 0);
}

TEST_F(SciencePanelsTest, TheChosenCardShowsItsNextLevelsCostOrTheTopLevel) {
    // The player's infantry is at its top level (105).
    model::unit::UnitDataCache::getInstance()->updateUnitList({{0, [] {
                                                                     // Filled in by a lambda called on the spot, so the
                                                                     // message can sit inside the list's initialiser.
                                                                     protocol::unit::UnitDetailMessage m;
                                                                     m.id = 105;
                                                                     m.count = 3;
                                                                     return m;
                                                                 }()}});
    // Less than the 300 the second card's next level costs, which is what turns the figure red
    // below.
    role::setFood(100);
    auto panel = openScience();
    ASSERT_EQ(panel->cards().size(), 9u);
    // A level-3 barracks trains three categories.
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(panel->cards()[i]->enabled(), i < 3) << i;
    click(panel->cards()[0]);
    EXPECT_TRUE(panel->txMaxLevel()->visible());
    EXPECT_FALSE(panel->pbOK()->visible());
    EXPECT_EQ(panel->txResourceFood()->text(), "");
    click(panel->cards()[1]);
    EXPECT_FALSE(panel->txMaxLevel()->visible());
    EXPECT_TRUE(panel->pbOK()->visible());
    EXPECT_EQ(panel->txResourceFood()->text(), "300");
    // An unset colour falls back to 0 and fails the comparison, so red must have been set
    // explicitly.
    EXPECT_EQ(panel->txResourceFood()->defaultTextFormat().color.value_or(0), 0xFF0000u);
    EXPECT_EQ(panel->txTime()->text(), "00:02:00");

    // Leaving and coming back keeps the choice and its cost.
    layer->close(layer->buildWin());
    panel = openScience();
    EXPECT_EQ(panel->selectedCard(), panel->cards()[1]);
    EXPECT_EQ(panel->txResourceFood()->text(), "300");

    // Now enough for the cost of 300, so the click can lead to a request.
    role::setFood(4000);
    click(panel->pbOK());
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, protocol::RequestCommand::CMD_C2S_BING_LEVELUP);
    // 0xC8 is 200, low byte first: the id just below 201, the first level of that category. The
    // request names the level being left, as the running research does with 101 on the way to 102.
    EXPECT_EQ(s[0].body, (testsupport::Bytes{0xC8, 0x00, 0x00, 0x00, 0x00}));
}

TEST_F(SciencePanelsTest, CancelAsksFirstAndSendsAnEmptyRequest) {
    research(100000 - 10, 101);
    auto panel = openScience();
    auto tips = managers::StageManager::tipLayer();
    click(panel->pbCancel());
    // Both checks come before the click on the window's button, which would otherwise go through a
    // null pointer.
    ASSERT_TRUE(tips->confirmWin() && tips->confirmWin()->parent());
    EXPECT_TRUE(sent().empty());
    click(tips->confirmWin()->pbOK);
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, protocol::RequestCommand::CMD_C2S_CANCEL_BING_LEVELUP);
    EXPECT_TRUE(s[0].body.empty());
}

TEST_F(SciencePanelsTest, ThePreviewShowsTheCategoriesTheNextLevelOpensOrExtends) {
    auto* config = managers::ConfigDataCache::getInstance();
    auto now = config->getScienceCenterByLevel(2);
    auto next = config->getScienceCenterByLevel(3);
    // The two lists run in parallel: entry i of the second is the top level for the category in
    // entry i of the first. From level 2 to 3, category 1 stays at 5 and gets no card, category 2
    // goes from 5 to 10 and category 3 is new, hence two cards.
    now->canUpgradeUnits = {1, 2};
    now->canUpgradeUnitsLevel = {5, 5};
    next->canUpgradeUnits = {1, 2, 3};
    next->canUpgradeUnitsLevel = {5, 10, 5};
    auto preview = std::dynamic_pointer_cast<view::build::ScienceUpgradeDetail>(BuildingEnum::getUpgradeDetailByID(BuildingEnum::SCIENCE_CENTER));
    ASSERT_TRUE(preview);
    // The preview works from the record passed in, level 2 here, not from the level-5 science
    // centre the fixture put in the city.
    preview->setBuilding(record(5, BuildingEnum::SCIENCE_CENTER, BuildingStatusEnum::IDLE, 2));
    ASSERT_EQ(preview->cards().size(), 2u);
    // Each card shows the level after the player's own (none owned: level 1).
    EXPECT_EQ(preview->cards()[0]->unit()->id, 201);
    EXPECT_EQ(preview->cards()[1]->unit()->id, 301);
    EXPECT_TRUE(preview->images()[0]->bitmapData());
    // The same preview is used again, so this also checks that the cards and pictures of the
    // earlier call are cleared when there is nothing to show.
    preview->setBuilding(record(5, BuildingEnum::SCIENCE_CENTER, BuildingStatusEnum::IDLE, 10));
    EXPECT_TRUE(preview->cards().empty());
    EXPECT_FALSE(preview->images()[0]->bitmapData());
}

}  // namespace
