// The new-building list headless through the stage's hit test: which types a plot offers, the
// grey picture following the prerequisite live, the cost slots, taps (a drag, a grey tile, the
// port), the press feedback and the tutorial's wiring of single tiles and the resource group.
#include <gtest/gtest.h>

#include <algorithm>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/GuideControlsEnum.h"
#include "enum/ResourceEnum.h"
#include "events/GuideEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "protocol/RequestCommand.h"
#include "support/CityFixture.h"
#include "view/build/NewBuildingButton.h"
#include "view/build/NewBuildingWin.h"
#include "view/city/CityMap.h"
#include "view/layers/UILayer.h"
#include "view/story/GuideTalkWin.h"
#include "view/utils/HSwipePane.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using enums::GuideControlsEnum;
using protocol::RequestCommand;
using testsupport::record;
using Bytes = std::vector<uint8_t>;

namespace {

bool samePixels(const rt::BitmapDataPtr& a, const rt::BitmapDataPtr& b) {
    return a && b && a->width() == b->width() && a->height() == b->height() &&
           std::equal(a->data(), a->data() + a->width() * a->height(), b->data());
}

class NewBuildingWinTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 1));
        layer = showCity();
        win = layer->newBuildingWin();
    }
    model::city::CityDataCache& city() { return *model::city::CityDataCache::getInstance(); }
    managers::ConfigDataCache& config() { return *managers::ConfigDataCache::getInstance(); }
    void feed(protocol::city::BuildingPtr b) { city().updateBuildingInfo(std::move(b)); }
    // As the scene opens it: the plot set, the window added into the scene.
    void openOn(int32_t position) {
        win->setPosition(position);
        map->addChild(win);
    }
    std::vector<int32_t> offered() const {
        std::vector<int32_t> ids;
        for (const auto& t : win->tiles()) ids.push_back(t->buildingID());
        return ids;
    }
    bool open() const { return win->parent() != nullptr; }

    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<view::build::NewBuildingWin> win;
};

TEST_F(NewBuildingWinTest, PlotsOfferBuildableTypesBelowTheirLimitAndThePortPlaceThePort) {
    // Sample limits: tavern, science centre and barracks 1 each, the resource buildings 4 each.
    openOn(5);
    EXPECT_EQ(offered(), (std::vector<int32_t>{4, 5, 6, 7, 8, 9}));
    feed(record(1, BuildingEnum::TAVERN, BuildingStatusEnum::IDLE, 1));
    for (int32_t p : {2, 3, 4}) feed(record(p, BuildingEnum::GOLD_MINE, BuildingStatusEnum::IDLE, 1));
    openOn(5);
    EXPECT_EQ(offered(), (std::vector<int32_t>{5, 6, 7, 8, 9})) << "three gold mines stay below four";
    feed(record(6, BuildingEnum::GOLD_MINE, BuildingStatusEnum::IDLE, 1));
    openOn(5);
    EXPECT_EQ(offered(), (std::vector<int32_t>{5, 6, 8, 9}));
    // The second city's plots offer the same; the list starts from the first tile again.
    openOn(20);
    EXPECT_EQ(offered(), (std::vector<int32_t>{5, 6, 8, 9}));
    EXPECT_EQ(win->tiles()[1]->x(), view::build::NewBuildingWin::BUTTON_SPACE);
    EXPECT_EQ(win->tiles()[1]->y(), view::build::NewBuildingWin::TILE_TOP);

    // The port's place: the port while none stands or it is at level 0, else nothing.
    openOn(0);
    EXPECT_EQ(offered(), (std::vector<int32_t>{BuildingEnum::PORT}));
    feed(record(37, BuildingEnum::PORT, BuildingStatusEnum::IDLE, 0));
    openOn(0);
    EXPECT_EQ(offered(), (std::vector<int32_t>{BuildingEnum::PORT}));
    feed(record(37, BuildingEnum::PORT, BuildingStatusEnum::IDLE, 1));
    openOn(0);
    EXPECT_TRUE(offered().empty());
    clickAt(500, 400);
    EXPECT_FALSE(open());
    EXPECT_TRUE(sent().empty());
}

TEST_F(NewBuildingWinTest, TilesSendTheBuildRequestAndEveryTapCloses) {
    openOn(7);
    click(win->tile(BuildingEnum::GOLD_MINE));
    EXPECT_FALSE(open());
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, RequestCommand::CMD_C2S_BUILD_BUILDING);
    EXPECT_EQ(s[0].body, (Bytes{7, 7, 0}));

    // The port's tile asks for the port's own place whatever the list was opened with.
    openOn(0);
    click(win->tile(BuildingEnum::PORT));
    s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].body, (Bytes{37, 3, 0}));

    // Beside the tiles: closed, nothing sent.
    openOn(7);
    clickAt(1100, 100);
    EXPECT_FALSE(open());
    EXPECT_TRUE(sent().empty());
}

TEST_F(NewBuildingWinTest, ADragOverATileClosesWithoutARequest) {
    openOn(7);
    const auto at = centreOf(win->tile(BuildingEnum::TAVERN));
    // Released over the same tile after 80 px of travel: a drag of the list, not a tap.
    input->pointerDown(0, at.x, at.y);
    input->pointerMove(0, at.x - 40, at.y);
    input->pointerMove(0, at.x - 80, at.y);
    input->pointerUp(0, at.x - 80, at.y);
    EXPECT_TRUE(win->list()->isDrag());
    EXPECT_FALSE(open());
    EXPECT_TRUE(sent().empty());
}

TEST_F(NewBuildingWinTest, TheGreyPictureFollowsThePrerequisiteLive) {
    // Every sample type needs the town hall at level 1; at level 0 every tile is grey.
    feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 0));
    // The kitchen needs nothing here: never grey, no requirement line.
    config().getBuildInfoByIDAndLevel(BuildingEnum::KITCHEN, 1)->setUpgradePrebuilding(0);
    openOn(3);
    const auto mine = win->tile(BuildingEnum::GOLD_MINE);
    const auto kitchen = win->tile(BuildingEnum::KITCHEN);
    ASSERT_TRUE(mine && kitchen);
    EXPECT_TRUE(mine->greyed());
    EXPECT_FALSE(mine->enabledPicture()->visible());
    EXPECT_FALSE(kitchen->greyed());
    EXPECT_TRUE(kitchen->content()->txRequire()->text().empty());
    EXPECT_NE(mine->content()->txRequire()->text().find("Lv1"), std::string::npos);
    EXPECT_EQ(mine->content()->txRequire()->text().find("{"), std::string::npos);
    // The two bakes differ: the grey one carries the requirement line.
    EXPECT_FALSE(samePixels(mine->enabledPicture()->bitmapData(), mine->greyedPicture()->bitmapData()));

    // A grey tile reacts to the press like any other, sends nothing and closes.
    click(mine);
    EXPECT_FALSE(open());
    EXPECT_TRUE(sent().empty());

    openOn(3);
    const auto again = win->tile(BuildingEnum::GOLD_MINE);
    EXPECT_TRUE(again->greyed());
    feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 1));
    EXPECT_FALSE(again->greyed());
    EXPECT_TRUE(again->enabledPicture()->visible());
    // Off the screen a tile no longer follows the city.
    map->removeChild(win.get());
    feed(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 0));
    EXPECT_FALSE(again->greyed());
}

TEST_F(NewBuildingWinTest, ASingleCostStandsInTheSecondSlot) {
    using enums::ResourceEnum;
    struct Case {
        int32_t gold, stone;
        int32_t slot1, slot2;  // resource kind shown, 0 for an empty slot
        int32_t amount1, amount2;
    };
    const Case cases[] = {
        {300, 200, ResourceEnum::GOLDCOIN, ResourceEnum::STONE, 300, 200},
        {500, 0, 0, ResourceEnum::GOLDCOIN, 0, 500},
        {0, 120, 0, ResourceEnum::STONE, 0, 120},
        {-1, 0, 0, 0, 0, 0},
    };
    auto row = config().getBuildInfoByIDAndLevel(BuildingEnum::QUARRY, 1);
    for (const auto& c : cases) {
        row->upgradeCostCoin = c.gold;
        row->upgradeCostStone = c.stone;
        view::build::NewBuildingButtonView view;
        view.setBuildingID(BuildingEnum::QUARRY);
        for (int i : {1, 2}) {
            const int32_t kind = i == 1 ? c.slot1 : c.slot2;
            const int32_t amount = i == 1 ? c.amount1 : c.amount2;
            const auto& slot = view.slot(i);
            if (kind == 0) {
                EXPECT_FALSE(slot.icon->bitmapData()) << c.gold << "/" << c.stone << " slot " << i;
                EXPECT_FALSE(slot.figure->bitmapData()) << c.gold << "/" << c.stone << " slot " << i;
            } else {
                EXPECT_EQ(slot.icon->bitmapData(), ResourceEnum::getResourceIcon(kind)) << c.gold << "/" << c.stone;
                EXPECT_TRUE(samePixels(slot.figure->bitmapData(),
                                       com::mirastel::utils::BitmapNumeric::generate(std::to_string(amount))))
                    << c.gold << "/" << c.stone << " slot " << i;
                EXPECT_EQ(slot.figure->scaleX(), view::build::NewBuildingButtonView::COST_SCALE);
            }
        }
        EXPECT_TRUE(samePixels(view.timeImage()->bitmapData(), com::mirastel::utils::BitmapNumeric::generate("00:01:00")));
        // Pictures of any height stand on one base line.
        ASSERT_TRUE(view.picture()->bitmapData());
        EXPECT_EQ(view.picture()->y() + view.picture()->bitmapData()->height(), view::build::NewBuildingButtonView::PICTURE_BASE);
    }
    // No level-1 row: both slots and the time stay empty.
    view::build::NewBuildingButtonView none;
    none.setBuildingID(99);
    EXPECT_FALSE(none.picture()->bitmapData());
    EXPECT_TRUE(none.txDesc()->text().empty());
    EXPECT_FALSE(none.timeImage()->bitmapData());
    EXPECT_FALSE(none.slot(2).figure->bitmapData());
}

TEST_F(NewBuildingWinTest, APressShrinksTheTileUntilTheNextReleaseAnywhere) {
    openOn(7);
    const auto t = win->tile(BuildingEnum::TAVERN);
    const double x = t->x(), y = t->y();
    const rt::Rect bounds = t->getBounds(t.get());
    const auto at = centreOf(t);
    input->pointerDown(0, at.x, at.y);
    EXPECT_DOUBLE_EQ(t->scaleX(), 0.95);
    EXPECT_DOUBLE_EQ(t->x(), x + bounds.width * 0.025);
    EXPECT_DOUBLE_EQ(t->y(), y + bounds.height * 0.025);
    // Released far away (a drag of the list): back in place, and the list closed without a request.
    input->pointerMove(0, 10, 10);
    input->pointerUp(0, 10, 10);
    EXPECT_DOUBLE_EQ(t->scaleX(), 1);
    EXPECT_DOUBLE_EQ(t->x(), x);
    EXPECT_DOUBLE_EQ(t->y(), y);
    EXPECT_TRUE(sent().empty());
}

TEST_F(NewBuildingWinTest, TutorialStepsWireSingleTilesAndGroupTheResourceBuildings) {
    openOn(1);
    auto guideStep = [&](int32_t id) {
        auto control = win->getControlsByID(id);
        win->setScrollEnabled(false);
        win->scrollToControls(control);
        return control;
    };
    // Tiles 0-3 show on the first page (tavern, science centre, barracks, gold mine).
    // 4002 hands out the gold mine; while the step lasts only it reacts.
    EXPECT_EQ(guideStep(GuideControlsEnum::BUILDPAGE_GOLDMINE_BUTTON), win->tile(BuildingEnum::GOLD_MINE));
    // Brought into view at once, before any frame (the tutorial draws its hole there next): the
    // list stands at the tile's place, or at its end when that is nearer.
    EXPECT_DOUBLE_EQ(win->list()->position(), std::min(3 * view::build::NewBuildingWin::BUTTON_SPACE, win->list()->maxPosition()));
    EXPECT_GT(win->list()->position(), 0);
    EXPECT_FALSE(win->tapWired());
    click(win->tile(BuildingEnum::TAVERN));
    EXPECT_TRUE(open());
    EXPECT_TRUE(sent().empty());
    click(win->tile(BuildingEnum::GOLD_MINE));
    EXPECT_FALSE(open());
    auto s = sent();
    ASSERT_EQ(s.size(), 1u) << "handled once, not again by the window";
    EXPECT_EQ(s[0].body, (Bytes{1, 7, 0}));
    // The step ends with nothing on plot 4: the window's own taps stay off.
    win->setScrollEnabled(true);
    EXPECT_FALSE(win->tapWired());

    // 4003 wires the quarry and unwires the gold mine.
    openOn(2);
    EXPECT_EQ(guideStep(GuideControlsEnum::BUILDPAGE_QUARRY_BUTTON), win->tile(BuildingEnum::QUARRY));
    click(win->tile(BuildingEnum::GOLD_MINE));
    EXPECT_TRUE(open());
    EXPECT_TRUE(sent().empty());

    // 4006: the three resource tiles in one group, laid out again when the step completes.
    auto group = guideStep(GuideControlsEnum::RESOURCES_BUILDING_BUTTON);
    ASSERT_TRUE(group);
    EXPECT_EQ(group, win->group());
    EXPECT_EQ(group->parent(), win.get());
    for (int32_t id : {BuildingEnum::KITCHEN, BuildingEnum::QUARRY, BuildingEnum::GOLD_MINE})
        EXPECT_EQ(win->tile(id)->parent(), group.get()) << id;
    EXPECT_EQ(win->tile(BuildingEnum::TAVERN)->parent(), win->list().get());
    managers::StageManager::guideTalkWin()->dispatchEvent(events::GuideEvent(events::GuideEvent::GUIDE_STEP_COMPLETE));
    EXPECT_FALSE(win->group());
    EXPECT_FALSE(group->parent());
    for (const auto& t : win->tiles()) EXPECT_EQ(t->parent(), win->list().get());

    // The barracks on plot 4 at a step's end: the window's own taps come back, the barracks tile
    // is unwired (its tap goes through the window alone).
    guideStep(GuideControlsEnum::BUILDPAGE_BARRACK_BUTTON);
    feed(record(4, BuildingEnum::BARRACK, BuildingStatusEnum::UPGRADE, 0, 2, 60));
    win->setScrollEnabled(true);
    EXPECT_TRUE(win->tapWired());
    // Unknown ids and types not in the list hand out nothing.
    EXPECT_FALSE(win->getControlsByID(4999));
    openOn(0);
    EXPECT_FALSE(win->getControlsByID(GuideControlsEnum::BUILDPAGE_KITCHEN_BUTTON));
}

}  // namespace
