// March lines on the world-map page over the packaged sample map: one line per marching army,
// following the army list and the drag, its dashes, arrow heads and colour by direction, the
// portrait's progress once a second, and clicks passing through a line to the cell below.
#include <gtest/gtest.h>

#include <cmath>

#include "controller/WorldMapController.h"
#include "enum/HeroStatusEnum.h"
#include "model/army/ArmyDataCache.h"
#include "model/config/StaticConfig.h"
#include "model/global/ServerTimeData.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/display/Stage.h"
#include "support/HeroViewFixture.h"
#include "support/PackFixture.h"
#include "support/RoleState.h"
#include "view/worldMap/WorldMap.h"
#include "view/worldMap/WorldMapExpeditionLine.h"

using enums::HeroStatusEnum;
using model::worldMap::WorldMapDataCache;
using view::worldMap::WorldMap;
using view::worldMap::WorldMapExpeditionLine;

namespace {

constexpr uint32_t NOW = 1'000'000;

struct Stroke {
    std::vector<rt::Point> points;
    uint32_t color;
    double thickness;
};
std::vector<Stroke> strokes(const rt::Graphics& g) {
    std::vector<Stroke> out;
    for (const auto& item : g.items())
        if (item.stroke) out.push_back({item.stroke->points, item.stroke->style.color, item.stroke->style.thickness});
    return out;
}
void expectPoint(const rt::Point& p, double x, double y, const std::string& what) {
    EXPECT_NEAR(p.x, x, 1e-6) << what;
    EXPECT_NEAR(p.y, y, 1e-6) << what;
}

class WorldMapExpeditionLineTest : public testsupport::HeroViewTest {
protected:
    void SetUp() override {
        HeroViewTest::SetUp();
        const std::string xml = R"(<configs><config name="distancePerGrid" type="int" value="10"/></configs>)";
        config->staticConfig = model::config::StaticConfig::createFromByte(std::vector<uint8_t>(xml.begin(), xml.end()));
        controller::WorldMapController::getInstance();
        WorldMapDataCache::getInstance()->handleMapFile(
            std::make_shared<rt::ByteArray>(testsupport::readAsset("config/velmarch_01.map")));
        testsupport::role::setGuideStep(35);
        testsupport::role::setWorldMapX(40);
        testsupport::role::setWorldMapY(52);
        model::global::ServerTimeData::updateServerTime(NOW);
        heroes = recruitHeroes(2);
        page = std::make_shared<WorldMap>();
        page->setX(88);
        stage->addChild(page);
    }
    // An army marching to (x, y), left `ago` seconds ago, with the roster's heroes at `speeds`; with
    // none, its one slot names a hero the roster does not have.
    protocol::army::ArmyDetailMessage march(int32_t status, int x, int y, int ago, std::vector<int32_t> speeds) {
        protocol::army::ArmyDetailMessage m;
        m.status = status;
        m.targetX = x;
        m.targetY = y;
        m.leaveTime = static_cast<int32_t>(NOW) - ago;
        for (size_t i = 0; i < speeds.size(); ++i) {
            m.heroIDs[i] = heroes[i]->id;
            heroes[i]->moveSpeed = speeds[i];
        }
        if (speeds.empty()) m.heroIDs[0] = 9999;
        return m;
    }
    void armies(const std::map<int32_t, protocol::army::ArmyDetailMessage>& list) {
        model::army::ArmyDataCache::getInstance()->updateArmyList(list);
    }
    std::shared_ptr<WorldMapExpeditionLine> line(size_t i = 0) { return page->expeditionPaths().at(i); }
    rt::Point headCentre(const WorldMapExpeditionLine& l) {
        return {l.head->x() + static_cast<int>(l.head->width() / 2), l.head->y() + static_cast<int>(l.head->height() / 2)};
    }
    std::vector<std::shared_ptr<model::hero::HeroVo>> heroes;
    std::shared_ptr<WorldMap> page;
};

TEST_F(WorldMapExpeditionLineTest, AnArmyGoingOutGetsRedDashesTowardsTheTargetAndAMovingPortrait) {
    // 3 cells right and 4 down: 800 px, distance 50, speed (20 + 30) / 2 = 25, 120 s.
    armies({{0, march(HeroStatusEnum::WORLD_EXPEDITION_GOING, 43, 56, 30, {20, 30})}});
    ASSERT_EQ(page->expeditionPaths().size(), 1u);
    auto l = line();
    EXPECT_EQ(l->parent(), page->mapContainer().get());
    EXPECT_EQ(page->mapContainer()->getChildIndex(l.get()), WorldMap::VIEW_COLS * WorldMap::VIEW_ROWS)
        << "right above the cells";
    EXPECT_EQ(std::make_pair(l->x(), l->y()), std::make_pair(3.5 * 160, 1.5 * 160)) << "the own city's centre";
    ASSERT_TRUE(l->endPixelPoint());
    expectPoint(*l->endPixelPoint(), 480, 640, "end point");

    const auto s = strokes(l->graphics());
    ASSERT_EQ(s.size(), 40u) << "20 dashes, each with its arrow head";
    for (size_t k = 0; k < 20; ++k) {
        const auto& dash = s[2 * k];
        ASSERT_EQ(dash.points.size(), 2u);
        expectPoint(dash.points[0], 24.0 * k, 32.0 * k, "dash start " + std::to_string(k));
        expectPoint(dash.points[1], 24.0 * k + 12, 32.0 * k + 16, "dash end " + std::to_string(k));
        EXPECT_EQ(dash.color, 0xFF0000u);
        EXPECT_EQ(dash.thickness, 4);
        ASSERT_EQ(s[2 * k + 1].points.size(), 3u);
    }
    // The last dash ends at 780 px, (468, 624); its head reaches 5 px back and 5 px to either side.
    const auto& arrow = s[39].points;
    expectPoint(arrow[0], 461, 623, "arrow side");
    expectPoint(arrow[1], 468, 624, "arrow tip");
    expectPoint(arrow[2], 469, 617, "arrow other side");

    EXPECT_EQ(l->totalTime(), 120);
    EXPECT_EQ(l->currentTime(), 30);
    ASSERT_EQ(l->head->parent(), l.get());
    EXPECT_EQ(l->head->scaleX(), 0.5);
    const rt::Point quarter = headCentre(*l);
    EXPECT_NEAR(quarter.x, 120, 1);
    EXPECT_NEAR(quarter.y, 160, 1);
    runFor(1000);
    EXPECT_EQ(l->currentTime(), 31);
    EXPECT_GT(headCentre(*l).y, quarter.y) << "moved on after a second";
}

TEST_F(WorldMapExpeditionLineTest, AReturningArmysGreenDashesStartAtTheTargetAndPointHome) {
    armies({{0, march(HeroStatusEnum::WORLD_RESOURCE_RETURNING, 43, 56, 60, {25})}});
    const auto s = strokes(line()->graphics());
    ASSERT_EQ(s.size(), 40u);
    EXPECT_EQ(s[0].color, 0x00FF00u);
    expectPoint(s[0].points[0], 480, 640, "first dash starts at the target");
    expectPoint(s[0].points[1], 468, 624, "and runs home");
    // The head at the first dash's end points home: its tip is the point nearest the own city.
    expectPoint(s[1].points[1], 468, 624, "arrow tip");
    EXPECT_GT(s[1].points[0].x + s[1].points[2].x, 2 * 468.0) << "sides lie behind the tip";
    const rt::Point half = headCentre(*line());
    EXPECT_NEAR(half.x, 240, 1) << "half way home after 60 of 120 s";
    EXPECT_NEAR(half.y, 320, 1);
}

TEST_F(WorldMapExpeditionLineTest, PathsOf810AndZeroPixels) {
    rt::Graphics g;
    g.lineStyle(4, 0xFF0000);
    WorldMapExpeditionLine::drawDashed(g, {0, 0}, {810, 0});
    const auto s = strokes(g);
    ASSERT_EQ(s.size(), 42u) << "21 dashes";
    expectPoint(s[40].points[0], 800, 0, "21st dash");
    expectPoint(s[40].points[1], 810, 0, "cut at the target");
    expectPoint(s[41].points[1], 810, 0, "its head at the target");

    rt::Graphics none;
    none.lineStyle(4, 0xFF0000);
    WorldMapExpeditionLine::drawDashed(none, {5, 5}, {5, 5});
    EXPECT_TRUE(strokes(none).empty());
}

TEST_F(WorldMapExpeditionLineTest, PortraitEdgeCases) {
    // No hero present: dashes only. A clock before the leave time: the portrait at the start.
    // A march past its time: the portrait rests at the target and no timer runs.
    armies({{0, march(HeroStatusEnum::WORLD_EXPEDITION_GOING, 43, 56, 30, {})},
            {1, march(HeroStatusEnum::WORLD_EXPEDITION_GOING, 43, 56, -50, {25})}});
    armies({{2, march(HeroStatusEnum::WORLD_EXPEDITION_GOING, 43, 56, 500, {25})}});
    ASSERT_EQ(page->expeditionPaths().size(), 3u);
    EXPECT_EQ(strokes(line(0)->graphics()).size(), 40u);
    EXPECT_FALSE(line(0)->head->parent());
    EXPECT_EQ(line(0)->totalTime(), 0);

    ASSERT_EQ(line(1)->head->parent(), line(1).get());
    EXPECT_NEAR(headCentre(*line(1)).x, 0, 1);
    EXPECT_NEAR(headCentre(*line(1)).y, 0, 1);

    EXPECT_NEAR(headCentre(*line(2)).x, 480, 1);
    EXPECT_NEAR(headCentre(*line(2)).y, 640, 1);
    const rt::Point rest = headCentre(*line(2));
    runFor(2000);
    EXPECT_EQ(headCentre(*line(2)).x, rest.x);
    EXPECT_EQ(line(2)->currentTime(), 500) << "no more ticks once at the end";
}

TEST_F(WorldMapExpeditionLineTest, LinesFollowTheArmyListAndTheDrag) {
    armies({{0, march(HeroStatusEnum::WORLD_EXPEDITION_GOING, 43, 56, 0, {25})},
            {1, march(HeroStatusEnum::IN_ARMY, 0, 0, 0, {})},
            {2, march(HeroStatusEnum::WORLD_RESOURCE_GOING, 41, 52, 0, {})}});
    ASSERT_EQ(page->expeditionPaths().size(), 2u) << "armies at home get no line";
    const auto first = line(0), second = line(1);
    EXPECT_EQ(second->army()->targetX, 41);

    // Crossing a cell border moves every line with the cells.
    page->updateScrollPosition(38 * 160 + 10, 51 * 160);
    EXPECT_EQ(first->x(), 2.5 * 160);
    EXPECT_EQ(second->x(), 2.5 * 160);
    page->updateScrollPosition(38 * 160 + 50, 51 * 160);
    EXPECT_EQ(first->x(), 2.5 * 160) << "within a cell only the clip moves";

    // Army 0 home: the first line is reused for army 2 and the second is dropped.
    armies({{0, march(HeroStatusEnum::IN_ARMY, 0, 0, 0, {})}});
    ASSERT_EQ(page->expeditionPaths().size(), 1u);
    EXPECT_EQ(line(0), first);
    EXPECT_EQ(first->army()->targetX, 41);
    EXPECT_FALSE(second->parent());
    armies({{2, march(HeroStatusEnum::IN_ARMY, 0, 0, 0, {})}});
    EXPECT_TRUE(page->expeditionPaths().empty());
    EXPECT_FALSE(first->parent());
}

TEST_F(WorldMapExpeditionLineTest, AClickOnALineReachesTheCellBelow) {
    protocol::worldMap::WorldMapNodeMessage r;
    r.x = 41;
    r.y = 53;
    r.playerID = 3001;
    r.playerName = "abc_12";
    r.cityLevel = 12;
    WorldMapDataCache::getInstance()->updateSingleNode(r);
    armies({{0, march(HeroStatusEnum::WORLD_EXPEDITION_GOING, 43, 56, 0, {25})}});
    // 250 px along the path lies on the 7th dash, over map cell (41, 53).
    const rt::Point onLine{150, 200};
    ASSERT_TRUE(line()->graphics().hitTest(onLine));
    const rt::Point p = line()->localToGlobal(onLine);
    clickAt(p.x, p.y);
    ASSERT_TRUE(page->selectedNode());
    EXPECT_EQ(std::make_pair(page->selectedNode()->x, page->selectedNode()->y), std::make_pair(41, 53));
    EXPECT_TRUE(page->playerInfo()->stage()) << "the city's panel opened";
    EXPECT_GT(page->mapContainer()->getChildIndex(page->blinkSquare().get()), page->mapContainer()->getChildIndex(line().get()))
        << "the selection mark lies above the line";
}

}  // namespace
