// The world map's target panel on the packaged sample map, reached by tapping cells through the
// stage's hit test: another player's city with the detail reply's figures and the march time, the
// refusals of go in their order, fast arrive for a marching army.
#include <gtest/gtest.h>

#include "controller/AllianceController.h"
#include "controller/WorldMapController.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/army/ArmyEvent.h"
#include "model/config/StaticConfig.h"
#include "model/login/LoginDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "platform/skin/SkinLibrary.h"
#include "protocol/alliance/AllianceMessage.h"
#include "protocol/RequestCommand.h"
#include "support/HeroViewFixture.h"
#include "support/PackFixture.h"
#include "support/RoleState.h"
#include "view/worldMap/WorldMap.h"

using enums::HeroStatusEnum;
using enums::InternalLanguageEnum;
using model::worldMap::WorldMapDataCache;
using testsupport::Bytes;
using view::worldMap::WorldMap;

namespace {

std::string lang(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

class PlayerPositionInfoTest : public testsupport::HeroViewTest {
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
        model::login::LoginDataCache::getInstance()->roleID = 1001;
        heroes = recruitHeroes(2);
        page = std::make_shared<WorldMap>();
        page->setX(88);
        stage->addChild(page);
    }
    void city(int x, int y, int playerID, const std::string& name) {
        protocol::worldMap::WorldMapNodeMessage r;
        r.x = x;
        r.y = y;
        r.playerID = playerID;
        r.playerName = name;
        r.cityLevel = 12;
        r.food = 300;
        r.stone = 200;
        r.gold = 100;
        r.defenseUnitCount = 40;
        WorldMapDataCache::getInstance()->updateSingleNode(r);
    }
    // Army 0 with the roster's heroes at the given speeds, in the given status.
    void army(std::vector<int32_t> speeds, int32_t status = HeroStatusEnum::IN_ARMY, int32_t units = 10) {
        protocol::army::ArmyDetailMessage m;
        m.status = status;
        for (size_t i = 0; i < speeds.size(); ++i) {
            m.heroIDs[i] = heroes[i]->id;
            heroes[i]->moveSpeed = speeds[i];
            heroes[i]->setUnitCount(units);
        }
        model::army::ArmyDataCache::getInstance()->updateArmyList({{0, m}});
    }
    // Shows (x, y) in the pool's cell (3, 1) and taps it.
    void tap(int x, int y) {
        page->locateToPosition(x, y);
        const rt::Point p = page->mapContainer()->localToGlobal({3 * 160 + 80, 160 + 80});
        clickAt(p.x, p.y);
    }
    std::string timeText(const std::shared_ptr<rt::Sprite>& section) {
        return rt::SkinLibrary::child<rt::TextField>(*section, "txTime")->text();
    }
    std::vector<std::shared_ptr<model::hero::HeroVo>> heroes;
    std::shared_ptr<WorldMap> page;
};

TEST_F(PlayerPositionInfoTest, AnotherPlayersCityShowsThePillageFiguresAndTheMarchTime) {
    army({7, 8});
    city(43, 48, 3001, "abc_12");
    tap(43, 48);
    auto panel = page->playerInfo();
    ASSERT_TRUE(panel->stage());
    EXPECT_EQ(panel->node()->x, 43);
    EXPECT_EQ(rt::SkinLibrary::child<rt::TextField>(*panel->mcPlayerInfo, "txName")->text(), "abc_12");
    ASSERT_TRUE(panel->mcPillage->parent());
    EXPECT_FALSE(panel->mcReinforce->parent());
    EXPECT_FALSE(panel->mcResource->parent());
    EXPECT_EQ(timeText(panel->mcPillage), "00:07:09");
    EXPECT_TRUE(panel->pbGo->parent());
    EXPECT_FALSE(panel->pbFastArrive->parent());
    const int foodWidth = panel->txFood->bitmapData()->width();

    // The detail reply brings new figures onto the shown panel.
    protocol::worldMap::WorldMapNodeMessage r;
    r.x = 43;
    r.y = 48;
    r.playerID = 3001;
    r.playerName = "abc_12";
    r.food = 123456;
    WorldMapDataCache::getInstance()->updateSingleNode(r);
    EXPECT_GT(panel->txFood->bitmapData()->width(), foodWidth);

    // Browsing away from the first army lasts until the next army event.
    army({7, 8});
    EXPECT_EQ(panel->selectedArmy()->army(), model::army::ArmyDataCache::getInstance()->armyList().front());
}

TEST_F(PlayerPositionInfoTest, TheMarchTimeByTheHeroesInTheArmysFiveSlots) {
    const struct {
        std::vector<int32_t> speeds;
        const char* time;
    } cases[] = {{{7, 8}, "00:07:09"}, {{7}, "00:07:09"}, {{}, ""}};
    city(43, 48, 3001, "abc_12");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speeds.size());
        if (c.speeds.empty()) {
            // The army stands, but its one slot names no hero of the player's: all five are empty.
            protocol::army::ArmyDetailMessage m;
            m.status = HeroStatusEnum::IN_ARMY;
            m.heroIDs[0] = 9999;
            model::army::ArmyDataCache::getInstance()->updateArmyList({{0, m}});
            ASSERT_FALSE(model::army::ArmyDataCache::getInstance()->armyList().empty());
        } else {
            army(c.speeds);
        }
        tap(43, 48);
        ASSERT_TRUE(page->playerInfo()->mcPillage->parent());
        EXPECT_EQ(timeText(page->playerInfo()->mcPillage), c.time);
    }
}

TEST_F(PlayerPositionInfoTest, GoRefusesInItsOrder) {
    const struct {
        int playerID;
        std::vector<int32_t> speeds;
        int32_t status, units, tip;
    } cases[] = {
        {1001, {7}, HeroStatusEnum::IN_ARMY, 10, InternalLanguageEnum::ITS_YOURS},
        {3001, {7, 8}, HeroStatusEnum::IN_ARMY, 0, InternalLanguageEnum::PLEASE_ALLOCATE_UNIT},
        {3001, {7}, HeroStatusEnum::STAY_IN_WALL, 10, InternalLanguageEnum::HERO_IN_WALL},
        {3001, {7}, HeroStatusEnum::WORLD_EXPEDITION_BATTLE, 10, InternalLanguageEnum::ARMY_IS_EXPEDITION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        army(c.speeds, c.status, c.units);
        city(43, 48, c.playerID, "abc");
        tap(43, 48);
        auto panel = page->playerInfo();
        ASSERT_TRUE(panel->stage());
        ASSERT_TRUE(panel->pbGo->parent()) << "go is shown while an army exists, even on the own city";
        sent();
        click(panel->pbGo);
        EXPECT_EQ(floatTexts().back(), lang(c.tip));
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(panel->stage()) << "a refusal keeps the panel open";
    }
}

// Go on a city of the own alliance sends the army as reinforcements (89: s16 x, s16 y, u32
// player, u8 army), not an attack.
TEST_F(PlayerPositionInfoTest, GoOnACityOfTheOwnAllianceSendsReinforcements) {
    controller::AllianceController::getInstance();
    auto mine = std::make_shared<protocol::alliance::AllianceMessage>();
    mine->id = 7;
    model::alliance::AllianceDataCache::getInstance()->setMyAlliance(mine);
    army({7, 8});
    protocol::worldMap::WorldMapNodeMessage r;
    r.x = 43;
    r.y = 48;
    r.playerID = 3001;
    r.playerName = "ally";
    r.cityLevel = 12;
    r.allianceID = 7;
    WorldMapDataCache::getInstance()->updateSingleNode(r);
    tap(43, 48);
    ASSERT_TRUE(page->playerInfo()->stage());
    sent();
    page->goExpedition(0);
    EXPECT_EQ(sent(), (Bytes{0x59, 0x00, 0x0D, 0x00, 0x2B, 0x00, 0x30, 0x00, 0xB9, 0x0B, 0x00, 0x00, 0x00}));
}

// Without any army the own city hides go; a resource cell tapped next still offers it, as every
// target that takes a march does.
TEST_F(PlayerPositionInfoTest, AResourceCellAfterTheOwnCityShowsGoWithNoArmy) {
    ASSERT_TRUE(model::army::ArmyDataCache::getInstance()->armyList().empty());
    city(40, 52, 1001, "me");
    tap(40, 52);
    auto panel = page->playerInfo();
    ASSERT_TRUE(panel->stage());
    EXPECT_FALSE(panel->pbGo->parent()) << "the own city with no army";
    protocol::worldMap::WorldMapNodeMessage cell;
    cell.x = 42;
    cell.y = 50;
    cell.isResource = true;
    cell.remainResource = 900;
    WorldMapDataCache::getInstance()->updateSingleNode(cell);
    // The panel covers the middle of the map: closed first, as a player would.
    click(panel->pbClose);
    ASSERT_FALSE(panel->stage());
    tap(42, 50);
    ASSERT_TRUE(panel->stage());
    ASSERT_TRUE(panel->mcResource->parent());
    EXPECT_TRUE(panel->pbGo->parent()) << "go on the resource cell";
    EXPECT_FALSE(panel->pbFastArrive->parent());
}

TEST_F(PlayerPositionInfoTest, AMarchingArmyGetsFastArrive) {
    army({7, 8}, HeroStatusEnum::WORLD_EXPEDITION_GOING);
    city(43, 48, 3001, "abc");
    tap(43, 48);
    auto panel = page->playerInfo();
    EXPECT_TRUE(panel->pbFastArrive->parent());
    EXPECT_FALSE(panel->pbGo->parent());
    click(panel->pbFastArrive);
    EXPECT_TRUE(confirmShown()) << "fast arrive asks first";
}

// The auto-allocate button and go (or fast arrive, in go's place) lie side by side: neither covers
// the other, and a tap at the middle of each reaches that very button through the stage's hit test.
TEST_F(PlayerPositionInfoTest, TheAllocateAndGoButtonsLieApartAndEachTakesItsTap) {
    for (int32_t status : {HeroStatusEnum::IN_ARMY, HeroStatusEnum::WORLD_EXPEDITION_GOING}) {
        SCOPED_TRACE(status);
        army({7, 8}, status);
        city(43, 48, 3001, "abc");
        tap(43, 48);
        auto panel = page->playerInfo();
        ASSERT_TRUE(panel->stage());
        const auto& go = status == HeroStatusEnum::IN_ARMY ? panel->pbGo : panel->pbFastArrive;
        ASSERT_TRUE(go->parent());
        ASSERT_TRUE(panel->pbAutoAllocateUnit->parent());
        const rt::Rect a = panel->pbAutoAllocateUnit->getBounds(stage.get());
        const rt::Rect g = go->getBounds(stage.get());
        EXPECT_LE(a.x + a.width, g.x) << "auto-allocate ends at " << a.x + a.width << ", go starts at " << g.x;
        for (const auto& [button, r] : {std::pair{panel->pbAutoAllocateUnit, a}, std::pair{go, g}}) {
            auto hit = rt::InputManager::hitTest(*stage, r.x + r.width / 2, r.y + r.height / 2);
            EXPECT_EQ(hit, button) << button->name() << " at its middle hits " << (hit ? hit->name() : "nothing");
        }
    }
}

}  // namespace
