// The world-map page on the packaged sample map, through the stage's hit test: scrolling and the
// clip, drags that do or do not cross a cell border, taps on a city and on free ground, the
// cells' pictures and names, a protection count-down, locating and the typed search.
#include <gtest/gtest.h>

#include "com/mirastel/components/button/PushButton.h"
#include "managers/ControllerManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/global/ServerTimeData.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/display/Stage.h"
#include "protocol/RequestCommand.h"
#include "support/CityFixture.h"
#include "support/PackFixture.h"
#include "support/RoleState.h"
#include "controller/WorldMapController.h"
#include "view/worldMap/WorldMap.h"

using model::worldMap::GridNode;
using model::worldMap::WorldMapDataCache;
using protocol::RequestCommand;
using testsupport::Bytes;
using view::worldMap::MapGrid;
using view::worldMap::WorldMap;

namespace {

// Larger than the 86400 seconds a protection lasts, so a protectTime of 0 has long run out and NOW
// + 5 - 86400 is still a positive start time.
constexpr int NOW = 1'000'000;

// Every test starts with the own city (40, 52) in pool cell (3, 1): column 37 and row 51 are the
// first shown, so map (41, 52) lies in pool cell (4, 1). The tap positions below rest on this.
class WorldMapTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        controller::WorldMapController::getInstance();
        WorldMapDataCache::getInstance()->handleMapFile(
            std::make_shared<rt::ByteArray>(testsupport::readAsset("config/velmarch_01.map")));
        // The tests' numbers depend on this width, such as the clamp to 99 and the 16000 px map. A
        // fatal failure here keeps the test body from running without a page.
        ASSERT_EQ(WorldMapDataCache::getInstance()->numCols(), 100);
        setServerSeconds(NOW);
        // The role's position has to be set before the page joins the stage, because being shown
        // is what makes the page scroll to the own city and send its first batch.
        testsupport::role::setWorldMapX(40);
        testsupport::role::setWorldMapY(52);
        page = std::make_shared<WorldMap>();
        page->setX(88);  // its place in the 1136-wide expedition window
        stage->addChild(page);
    }
    // protectTime is the second at which protection began, not its end. The owner is always player
    // 3001, whose id the detail request carries.
    void city(int x, int y, const std::string& name, int level, int protectTime = 0, int alliance = 0) {
        protocol::worldMap::WorldMapNodeMessage r;
        r.x = x;
        r.y = y;
        r.playerID = 3001;
        r.playerName = name;
        r.cityLevel = level;
        r.protectTime = protectTime;
        r.allianceID = alliance;
        r.allianceIcon = 5;
        WorldMapDataCache::getInstance()->updateSingleNode(r);
    }
    // The pool cell showing map cell (x, y).
    std::shared_ptr<MapGrid> cellOf(int x, int y) {
        // Row-major index into the pool, counted from the first shown row and column: (40, 52)
        // gives 1 * 9 + 3 = 12. The map cell must be inside the shown window. Pool cells take
        // other nodes when the page scrolls, so look the cell up again after a scroll.
        return page->mapGrids()[static_cast<size_t>((y - page->rowIndex()) * WorldMap::VIEW_COLS + (x - page->colIndex()))];
    }
    void drag(double x0, double y0, double x1, double y1) {
        input->pointerDown(0, x0, y0);
        input->pointerMove(0, (x0 + x1) / 2, (y0 + y1) / 2);
        input->pointerMove(0, x1, y1);
        // Taking the messages before the release separates the two phases: moved holds what went
        // out up to the last move, and the next sent() returns what the release caused.
        moved = sent();
        input->pointerUp(0, x1, y1);
    }
    std::shared_ptr<WorldMap> page;
    std::vector<Sent> moved;
};

TEST_F(WorldMapTest, ShowingLocatesTheOwnCityAndFetchesTheWindowOnce) {
    EXPECT_EQ(page->scrollX(), 37 * 160);
    EXPECT_EQ(page->scrollY(), 51 * 160);
    EXPECT_EQ(cellOf(40, 52), page->mapGrids()[1 * 9 + 3]);
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].command, RequestCommand::CMD_C2S_GET_BIGMAP_GRIDNODE_ONE);
    // The first byte of the body is the number of nodes asked for; 45 is the whole window of 9
    // columns by 5 rows.
    EXPECT_EQ(out[0].body[0], 45);

    // 350 = 2 * 160 + 30: two whole columns go into the column index and the remaining 30 px into
    // the clip.
    page->updateScrollPosition(350, 0);
    EXPECT_EQ(page->mapViewRect().x, 30);
    EXPECT_EQ(page->colIndex(), 2);
    EXPECT_EQ(page->mapGrids()[0]->node()->x, 2);
    // Locating puts the target three columns in and one row down, which here would start at column
    // -2 and row -1; the scroll stops at 0 instead.
    page->locateToPosition(1, 0);
    EXPECT_EQ(std::make_pair(page->scrollX(), page->scrollY()), std::make_pair(0.0, 0.0));
    EXPECT_EQ(page->mapGrids()[0]->node(), WorldMapDataCache::getInstance()->getNodeByPosition(0, 0));
}

TEST_F(WorldMapTest, ADragWithinACellSendsNoBatchAndOneAcrossABorderOneAtTheRelease) {
    // Drops the batch that showing the page sent, so that later counts cover the drags alone.
    sent();
    drag(300, 300, 250, 280);
    EXPECT_TRUE(moved.empty());
    // Released on the cell it was pressed on: a tap, which asks for that cell's detail only.
    for (const auto& p : sent()) EXPECT_NE(p.command, RequestCommand::CMD_C2S_GET_BIGMAP_GRIDNODE_ONE);
    EXPECT_EQ(page->scrollX(), 37 * 160 + 50);

    // The first drag left the scroll 50 px into column 37, so 200 more make 250 = 160 + 90,
    // crossing one border.
    drag(600, 300, 400, 300);  // 200 px on: column 38
    EXPECT_TRUE(moved.empty()) << "nothing during the drag";
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    // One column of five rows; the other columns were already fetched when the page was shown.
    EXPECT_EQ(out[0].body[0], 5) << "only the new column was due";
    EXPECT_EQ(page->colIndex(), 38);
}

TEST_F(WorldMapTest, ABatchWithNothingDueGoesOutWithACountOfZero) {
    sent();
    drag(600, 300, 400, 300);  // on to column 38: its five new nodes are due
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body[0], 5);
    drag(400, 300, 600, 300);  // back to column 37: every node was fetched just now
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].command, RequestCommand::CMD_C2S_GET_BIGMAP_GRIDNODE_ONE);
    EXPECT_EQ(out[0].body, Bytes{0x00});
}

TEST_F(WorldMapTest, TheJumpButtonsCloseTheRelocationPopUpButNotThePanel) {
    city(41, 52, "abc_12", 6);
    const std::pair<const char*, std::shared_ptr<com::mirastel::components::button::PushButton>> buttons[] = {
        {"pbMyCity", page->pbMyCity}, {"pbSearch", page->pbSearch}};
    for (const auto& [name, button] : buttons) {
        SCOPED_TRACE(name);
        // The button pressed in the previous pass may have moved the view, so the tap positions
        // hold again only after this.
        page->locateToPosition(40, 52);
        clickAt(4 + 4 * 160 + 80, 50 + 160 + 80);  // pool cell (4, 1): the city at (41, 52)
        ASSERT_TRUE(page->playerInfo()->stage());
        // Gives pbSearch a fixed valid target; pbMyCity goes to the role's own position.
        page->txInputX->setText("41");
        page->txInputY->setText("52");
        click(button);
        EXPECT_TRUE(page->playerInfo()->stage()) << "the panel stays";
        click(page->playerInfo()->pbClose);
        page->locateToPosition(40, 52);
        clickAt(4 + 5 * 160 + 80, 50 + 160 + 80);  // map (42, 52): free ground
        ASSERT_EQ(page->gridButton()->parent(), page.get());
        click(button);
        EXPECT_FALSE(page->gridButton()->parent()) << "the relocation pop-up closes";
    }
}

TEST_F(WorldMapTest, TapsOnACityAndOnFreeGround) {
    city(41, 52, "abc_12", 6);
    sent();
    clickAt(4 + 4 * 160 + 80, 50 + 160 + 80);  // pool cell (4, 1): map (41, 52)
    EXPECT_EQ(page->selectedNode()->x, 41);
    EXPECT_TRUE(page->playerInfo()->stage()) << "the panel is shown on the page";
    // The cell shows the name without its "_12" ending.
    EXPECT_EQ(cellOf(41, 52)->txName->text(), "abc");
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].command, RequestCommand::CMD_C2S_GET_ONE_GRIDNODE);
    // Little-endian x, y and player id: 0x29 is 41, 0x34 is 52 and 0x0BB9 is 3001. Free ground,
    // further down, sends 0 as the player.
    EXPECT_EQ(out[0].body, (Bytes{0x29, 0x00, 0x34, 0x00, 0xB9, 0x0B, 0x00, 0x00}));
    EXPECT_EQ(page->txInputX->text(), "41");

    click(page->playerInfo()->pbClose);
    EXPECT_FALSE(page->playerInfo()->parent()) << "the panel's close button";
    // The selection's square lies over the city now; a tap there still reaches the cell.
    ASSERT_EQ(page->blinkSquare()->x(), 4 * 160);
    clickAt(4 + 4 * 160 + 80, 50 + 160 + 80);
    EXPECT_TRUE(page->playerInfo()->stage()) << "the selected city opens its panel again";
    // Reopening asks for the detail again, and reading it here leaves the next sent() with the
    // free-ground tap alone.
    EXPECT_EQ(sent().size(), 1u);
    click(page->playerInfo()->pbClose);
    clickAt(4 + 5 * 160 + 80, 50 + 160 + 80);  // map (42, 52): free ground
    EXPECT_EQ(page->gridButton()->parent(), page.get());
    EXPECT_EQ(page->gridButton()->x(), 5 * 160 - 35 - 88);
    EXPECT_EQ(page->gridButton()->y(), 160 + 220);
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, (Bytes{0x2A, 0x00, 0x34, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(page->blinkSquare()->parent(), page->mapContainer().get());
    EXPECT_EQ(page->blinkSquare()->x(), 5 * 160);
}

// City levels 5 and 6 fall on either side of a picture change, while 0 and 61 both give the last
// picture, 12. A player id of -1 counts as no owner, like 0, so the terrain decides and the level
// is ignored.
TEST_F(WorldMapTest, PictureKeysByKindAndLevel) {
    const struct {
        bool resource;
        int playerID, level, type, terrain, style;
        const char* key;
    } cases[] = {
        {false, 5, 0, 0, 1, 1, "13_12"}, {false, 5, 5, 0, 1, 1, "13_1"},  {false, 5, 6, 0, 1, 1, "13_2"},
        {false, 5, 61, 0, 1, 1, "13_12"}, {true, 0, 0, 1, 1, 1, "15_0"},  {false, 0, 3, 0, 4, 2, "4_2"},
        {false, -1, 3, 0, 2, 1, "2_1"},
    };
    for (const auto& c : cases) {
        GridNode n;
        n.isResource = c.resource;
        n.playerID = c.playerID;
        n.cityLevel = c.level;
        n.resourceType = c.type;
        n.terrainType = c.terrain;
        n.terrainStyle = c.style;
        EXPECT_EQ(MapGrid::pictureKey(n), c.key);
    }
}

TEST_F(WorldMapTest, ProtectionCountsDownToTheAllianceMarks) {
    // Protection ends at protectTime + 86400 = NOW + 5, hence five seconds on the clock.
    city(39, 52, "def_1", 8, NOW + 5 - 86400, 7);
    auto cell = cellOf(39, 52);
    EXPECT_EQ(cell->txTime->text(), "00:00:05");
    EXPECT_EQ(cell->shieldIcon->parent(), cell.get());
    EXPECT_FALSE(cell->allianceIcon->parent());
    runFor(2000);
    EXPECT_EQ(cell->txTime->text(), "00:00:03");
    // 5.1 seconds in all, just past the end: the shield gives way to the alliance emblem without a
    // new node message.
    runFor(3100);
    EXPECT_EQ(cell->txTime->text(), "");
    EXPECT_FALSE(cell->shieldIcon->parent());
    EXPECT_EQ(cell->allianceIcon->parent(), cell.get());

    // A resource node handed to the same cell shows no shield.
    protocol::worldMap::WorldMapNodeMessage r;
    r.x = 39;
    r.y = 52;
    r.isResource = true;
    r.resourceType = 2;
    WorldMapDataCache::getInstance()->updateSingleNode(r);
    EXPECT_FALSE(cell->shieldIcon->parent());
    EXPECT_EQ(cell->txName->text(), "");
}

TEST_F(WorldMapTest, TheOwnAllianceMarkOnlyOnCitiesOfTheOwnAlliance) {
    // Two ids of 0 are equal but mean no alliance, so they must show neither icon. In the last row
    // protection hides both although the alliances match, and it leaves the cell protected for the
    // check after the loop.
    const struct {
        int mine, theirs, protectTime;
        bool emblem, mark;
    } cases[] = {
        {7, 7, 0, true, true},    {7, 8, 0, true, false},  {0, 0, 0, false, false},
        {0, 7, 0, true, false},   {7, 7, NOW + 60 - 86400, false, false},
    };
    for (const auto& c : cases) {
        auto mine = std::make_shared<protocol::alliance::AllianceMessage>();
        // Set before the city arrives, since the cell compares the two ids when it takes the node.
        mine->id = c.mine;
        model::alliance::AllianceDataCache::getInstance()->setMyAlliance(mine);
        city(39, 52, "def_1", 8, c.protectTime, c.theirs);
        auto cell = cellOf(39, 52);
        const std::string what = std::to_string(c.mine) + " / " + std::to_string(c.theirs);
        EXPECT_EQ(cell->allianceIcon->parent() == cell.get(), c.emblem) << what;
        EXPECT_EQ(cell->sameAllianceIcon->parent() == cell.get(), c.mark) << what;
    }
    auto cell = cellOf(39, 52);
    EXPECT_EQ(cell->sameAllianceIcon->x(), 160 - cell->sameAllianceIcon->width()) << "at the top-right corner";
    // A city of the own alliance handed to the cell after a protected one gets its mark back.
    city(39, 52, "def_1", 8, 0, 7);
    EXPECT_EQ(cell->sameAllianceIcon->parent(), cell.get());
}

TEST_F(WorldMapTest, SearchClampsTypedCoordinatesAndWritesThemBack) {
    // Too large a column becomes 99, the last of 100, and an empty field counts as 0.
    page->txInputX->setText("999");
    page->txInputY->setText("");
    click(page->pbSearch);
    EXPECT_EQ(page->txInputX->text(), "99");
    ASSERT_TRUE(page->selectedNode());
    EXPECT_EQ(std::make_pair(page->selectedNode()->x, page->selectedNode()->y), std::make_pair(99, 0));
    // Three columns before 99 would be 96 * 160 = 15360, but the scroll stops where the 1125 px
    // view meets the map's right edge, at 14875.
    EXPECT_EQ(page->scrollX(), 16000 - 1125);
    // Too long for a 64-bit integer, yet it must clamp like any other large number.
    page->txInputX->setText("99999999999999999999");
    click(page->pbSearch);
    EXPECT_EQ(page->txInputX->text(), "99");
    click(page->pbMyCity);
    EXPECT_EQ(page->selectedNode()->x, 40);
    EXPECT_EQ(page->txInputY->text(), "52");
}

}  // namespace
