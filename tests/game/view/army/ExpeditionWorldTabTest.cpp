// goExpedition on the world tab of the expedition window, on the packaged sample map: the cell
// the player tapped decides what goes out (a march to a resource cell, reinforcements for a city
// of the own alliance, an attack on any other node, free ground too); the target panel stays up,
// so a refusal's tip shows over it, and its hero row is emptied.
#include <gtest/gtest.h>

#include "controller/AllianceController.h"
#include "controller/WorldMapController.h"
#include "enum/FixedBuildingPosition.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/config/StaticConfig.h"
#include "model/login/LoginDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "protocol/alliance/AllianceMessage.h"
#include "protocol/city/BuildingMessage.h"
#include "protocol/worldMap/WorldMapNodeMessage.h"
#include "support/ExpeditionFixture.h"
#include "support/PackFixture.h"
#include "support/RoleState.h"
#include "view/worldMap/WorldMap.h"

using model::worldMap::WorldMapDataCache;
using testsupport::Bytes;

namespace {

class ExpeditionWorldTabTest : public testsupport::ExpeditionTest {
protected:
    void SetUp() override {
        ExpeditionTest::SetUp();
        controller::WorldMapController::getInstance();
        controller::AllianceController::getInstance();
        WorldMapDataCache::getInstance()->handleMapFile(
            std::make_shared<rt::ByteArray>(testsupport::readAsset("config/velmarch_01.map")));
        testsupport::role::setWorldMapX(40);
        testsupport::role::setWorldMapY(52);
        model::login::LoginDataCache::getInstance()->roleID = 1001;
        auto hall = std::make_shared<protocol::city::BuildingMessage>();
        hall->position = enums::FixedBuildingPosition::TOWN_HALL_POSITION;
        hall->id = 1;
        hall->level = 10;
        model::city::CityDataCache::getInstance()->updateBuildingInfo(hall);
        auto mine = std::make_shared<protocol::alliance::AllianceMessage>();
        mine->id = 7;
        model::alliance::AllianceDataCache::getInstance()->setMyAlliance(mine);
        army(2, 2, enums::HeroStatusEnum::IN_ARMY);
        openWindow();
        window().changeTab(interfaces::IExpeditionWin::TAB_WORLDCONQUER);
        sent();
    }
    void city(int x, int y, int32_t alliance) {
        protocol::worldMap::WorldMapNodeMessage r;
        r.x = x;
        r.y = y;
        r.playerID = 3001;
        r.playerName = "abc";
        r.cityLevel = 12;
        r.allianceID = alliance;
        WorldMapDataCache::getInstance()->updateSingleNode(r);
    }
    // The panel, left up by Go, covers the middle of the map: a player closes it first.
    void tap(int x, int y) {
        auto page = window().worldConquerPage();
        if (page->playerInfo()->stage()) click(page->playerInfo()->pbClose);
        page->locateToPosition(x, y);
        const rt::Point p = page->mapContainer()->localToGlobal({3 * 160 + 80, 160 + 80});
        clickAt(p.x, p.y);
    }
};

TEST_F(ExpeditionWorldTabTest, TheTappedCellDecidesWhatGoesOut) {
    ASSERT_TRUE(window().worldConquerPage() && window().worldConquerPage()->stage());
    window().goExpedition(2);
    EXPECT_EQ(sent(), Bytes{}) << "no cell selected: nothing";

    // A free resource cell, as the detail reply describes one.
    protocol::worldMap::WorldMapNodeMessage cell;
    cell.x = 42;
    cell.y = 50;
    cell.isResource = true;
    cell.remainResource = 900;
    WorldMapDataCache::getInstance()->updateSingleNode(cell);
    const rt::Point resource{42, 50};
    const struct {
        const char* what;
        double x, y;
        int32_t alliance;  // -1: the cell of the map file, no city put there
        Bytes head;        // command and length
    } cases[] = {
        {"a resource cell", resource.x, resource.y, -1, {0x75, 0x00, 0x09, 0x00}},
        {"a city of the own alliance", 43, 48, 7, {0x59, 0x00, 0x0D, 0x00}},
        {"a city of no alliance", 44, 48, 0, {0x47, 0x00, 0x0D, 0x00}},
        // Neither a resource cell nor a city of the own alliance: the attack, as for any other node.
        {"free ground", 42, 52, -1, {0x47, 0x00, 0x0D, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.alliance >= 0) city(int(c.x), int(c.y), c.alliance);
        tap(int(c.x), int(c.y));
        ASSERT_TRUE(window().worldConquerPage()->selectedNode());
        sent();
        const bool shown = window().worldConquerPage()->playerInfo()->stage() != nullptr;
        window().goExpedition(2);
        const Bytes out = sent();
        ASSERT_GE(out.size(), 5u);
        EXPECT_EQ(Bytes(out.begin(), out.begin() + 4), c.head);
        EXPECT_EQ(out.back(), 2) << "army 2";
        EXPECT_EQ(window().worldConquerPage()->playerInfo()->stage() != nullptr, shown) << "the panel stays as it was";
    }
}

// Go on the panel, refused by the controller (the city is still under beginner protection): the
// panel stays up under the tip, and its hero row is emptied once the window has had the army.
TEST_F(ExpeditionWorldTabTest, ARefusedMarchLeavesThePanelUpWithItsTip) {
    const std::string xml = R"(<configs><config name="worldMapOpenReqireTownHall" type="int" value="5"/></configs>)";
    config->staticConfig = model::config::StaticConfig::createFromByte(std::vector<uint8_t>(xml.begin(), xml.end()));
    protocol::worldMap::WorldMapNodeMessage r;
    r.x = 44;
    r.y = 48;
    r.playerID = 3001;
    r.playerName = "abc";
    r.cityLevel = 1;
    WorldMapDataCache::getInstance()->updateSingleNode(r);
    tap(44, 48);
    auto page = window().worldConquerPage();
    auto panel = page->playerInfo();
    ASSERT_TRUE(panel->stage());
    ASSERT_TRUE(panel->pbGo->parent());
    for (size_t i = 0; i < 5; ++i) panel->addHero(heroes[i]);
    ASSERT_FALSE(panel->getNextAvailableHeroSlot()) << "the row is full";
    sent();
    click(panel->pbGo);
    EXPECT_EQ(sent(), Bytes{}) << "refused before any request";
    ASSERT_FALSE(floatTexts().empty());
    EXPECT_EQ(floatTexts().back(),
              managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::WORLD_MAP_BEGINNER_PROTECT).value_or("?"));
    EXPECT_TRUE(panel->stage()) << "the panel stays with the tip";
    EXPECT_EQ(panel->node(), page->selectedNode());
    EXPECT_TRUE(panel->getNextAvailableHeroSlot()) << "the hero row is emptied after the hand-over";
}

}  // namespace
