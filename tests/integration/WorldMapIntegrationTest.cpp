// The world map against tools/localserver on 127.0.0.1, through the real client: the warnings of
// the game entry named from the player look-ups, cells and details in the cache, an attack that
// wins at once and ends in the result tip, a march line on the world tab after an attack, a
// resource march whose port resources are collected, and a relocation; then the same by taps
// through the hit test: an attack sent and hurried from the target panel into the battle window,
// a gathering, the sample's march hurried and its battle left to the server, relocation from a
// free cell and the port's icon; goldens of the world tab, the target panel and the warnings.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main.h"
#include "controller/WorldMapController.h"
#include "effect/BlinkEffect.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/army/ArmyVo.h"
#include "model/cardBattle/BattleVo.h"
#include "model/global/ServerTimeData.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/display/Stage.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/text/TextField.h"
#include "com/mirastel/components/button/PushButton.h"
#include "support/GameSession.h"
#include "support/Golden.h"
#include "support/LocalServerProcess.h"
#include "view/utils/BitmapLabel.h"
#include "view/layers/TipLayer.h"
#include "com/mirastel/window/StandardTipWin.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/army/ArmyHeroItem.h"
#include "interfaces/IExpeditionWin.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/layers/UILayer.h"
#include "view/worldMap/EarlyWarningWin.h"
#include "view/worldMap/MapGrid.h"
#include "view/worldMap/PlayerPositionInfo.h"
#include "view/worldMap/WorldMap.h"
#include "view/worldMap/WorldMapExpeditionLine.h"

namespace {

using managers::StageManager;
using model::worldMap::WorldMapDataCache;

constexpr uint32_t T0 = 1420070400;

class WorldMapIntegrationTest : public testsupport::GameSessionTest {
protected:
    bool waitForCity() const override { return false; }
    void beforeStart() override { ASSERT_TRUE(server->command("time " + std::to_string(T0))); }
    void at(uint32_t t) {
        ASSERT_TRUE(server->command("time " + std::to_string(t), [this] {
            clock().advance(33);
            app().step();
        }));
    }
    void answerYes() {
        auto tips = StageManager::tipLayer();
        ASSERT_TRUE(tips->confirmWin() && tips->confirmWin()->parent());
        clickConfirmOK();
    }
    void answer(bool yes) {
        auto tips = StageManager::tipLayer();
        ASSERT_TRUE(tips->confirmWin() && tips->confirmWin()->parent());
        click(yes ? tips->confirmWin()->pbOK : tips->confirmWin()->pbCancel);
    }
    std::string question() {
        auto tips = StageManager::tipLayer();
        return tips->confirmWin() && tips->confirmWin()->parent() ? tips->confirmWin()->content() : std::string();
    }
    // The question whether to command a world-map battle oneself (its seconds count down).
    bool asksToWatch() {
        const std::string ask =
            managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::KINGDOM_BATTLE_CONTROL_CONFIRM).value_or("");
        const std::string lead = ask.substr(0, ask.find("{time}"));
        return !lead.empty() && question().rfind(lead, 0) == 0;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            model::global::ServerTimeData::updateServerTime(T0);
            frameAfter(33);
        }
    }
    // The city's drawer opens the main buttons; their world button opens the expedition window's
    // world tab, which fetches the cells in view. Dragged two rows down, the neighbours above the
    // own city come into view and are fetched.
    void openWorldTab(std::shared_ptr<view::worldMap::WorldMap>& page) {
        auto layer = StageManager::uiLayer();
        auto city = layer->cityMap();
        ASSERT_TRUE(city);
        click(city->drawerButton->button());
        frames(20);
        click(layer->mainUI()->button("pbWorld"));
        frames(20);
        if (auto win = std::dynamic_pointer_cast<interfaces::IExpeditionWin>(layer->expeditionWin()))
            page = win->worldConquerPage();
        ASSERT_TRUE(page && page->stage());
        ASSERT_TRUE(until([this] { return map()->getNodeByPosition(43, 52)->isResource; }));
        input->pointerDown(0, 600, 280);
        input->pointerMove(0, 600, 440);
        input->pointerMove(0, 600, 600);
        input->pointerUp(0, 600, 600);
        ASSERT_EQ(page->rowIndex(), 49);
        ASSERT_TRUE(until([this] { return map()->getNodeByPosition(41, 50)->playerID == 3001; }));
    }
    std::shared_ptr<view::worldMap::MapGrid> gridAt(const view::worldMap::WorldMap& page, int x, int y) {
        return page.mapGrids()[static_cast<size_t>((y - page.rowIndex()) * 9 + (x - page.colIndex()))];
    }
    WorldMapDataCache* map() { return WorldMapDataCache::getInstance(); }
    controller::WorldMapController* wm() { return controller::WorldMapController::getInstance(); }
    static int armyStatus(int index) {
        for (const auto& a : model::army::ArmyDataCache::getInstance()->armyList())
            if (a && a->index() == index) return a->status;
        return -1;
    }
    std::string tipText() {
        auto tips = StageManager::tipLayer();
        return tips->tipWin() && tips->tipWin()->parent() ? tips->tipWin()->content() : std::string();
    }

};

TEST_F(WorldMapIntegrationTest, WarningsCellsAndAnAttackThatWinsAtOnce) {
    ASSERT_TRUE(until([this] { return !map()->attackWarnings().empty(); }));
    EXPECT_EQ(map()->attackWarnings()[0]->attackerName, "铁壁_3003") << "named after the look-up";
    EXPECT_EQ(map()->attackWarnings()[0]->attackerX, 47);

    ASSERT_TRUE(wm()->requestNodes({map()->getNodeByPosition(41, 50), map()->getNodeByPosition(43, 52),
                                    map()->getNodeByPosition(47, 44)}));
    ASSERT_TRUE(until([this] { return map()->getNodeByPosition(47, 44)->playerID == 3003; }));
    auto brand = map()->getNodeByPosition(41, 50);
    EXPECT_EQ(brand->playerName, "Brand_3001");
    EXPECT_EQ(brand->allianceIcon, 2);
    EXPECT_EQ(brand->allianceName, "铁壁联盟");
    EXPECT_TRUE(map()->getNodeByPosition(43, 52)->isResource);
    ASSERT_TRUE(wm()->requestDetail(41, 50, 3001));
    ASSERT_TRUE(until([&] { return brand->gold == 3000; }));
    EXPECT_EQ(brand->defenseUnitCount, 120);

    // The sample town hall is above the opening level and the own protection long over.
    ASSERT_TRUE(wm()->attackPlayer(map()->getNodeByPosition(47, 44), 0));
    ASSERT_TRUE(until([] { return armyStatus(0) == enums::HeroStatusEnum::WORLD_EXPEDITION_GOING; }));
    at(T0 + 200);
    const std::string name = "铁壁_3003";
    ASSERT_TRUE(until([&] { return tipText().find(name) != std::string::npos; }));
    ASSERT_TRUE(until([] { return armyStatus(0) == enums::HeroStatusEnum::WORLD_EXPEDITION_RETURNING; }));
    at(T0 + 400);
    ASSERT_TRUE(until([] { return armyStatus(0) == enums::HeroStatusEnum::IN_ARMY; }));
}

TEST_F(WorldMapIntegrationTest, GatheringFillsThePortAndRelocationMovesTheCity) {
    auto* role = model::role::RoleDataCache::getInstance();
    const int food = role->food();
    ASSERT_TRUE(wm()->requestNodes({map()->getNodeByPosition(43, 52)}));
    ASSERT_TRUE(until([this] { return map()->getNodeByPosition(43, 52)->isResource; }));
    wm()->attackResourceMineral(map()->getNodeByPosition(43, 52), 0);
    ASSERT_TRUE(until([] { return armyStatus(0) == enums::HeroStatusEnum::WORLD_RESOURCE_GOING; }));
    at(T0 + 30);
    ASSERT_TRUE(server->waitFor("army 0 gathers"));
    at(T0 + 90);
    ASSERT_TRUE(until([this] { return map()->mineralCollectable[0]; }));
    ASSERT_TRUE(wm()->collectBoatResource());
    ASSERT_TRUE(until([&] { return role->food() == food + 500; }));
    at(T0 + 120);
    ASSERT_TRUE(until([] { return armyStatus(0) == enums::HeroStatusEnum::IN_ARMY; }));

    // The sample's army 1 is still out: hurry it there and home, then move the city.
    for (int status : {enums::HeroStatusEnum::WORLD_EXPEDITION_RETURNING, enums::HeroStatusEnum::IN_ARMY}) {
        wm()->fastArrive(1);
        answerYes();
        ASSERT_TRUE(until([status] { return armyStatus(1) == status; }));
    }
    wm()->relocateCity(45, 50);
    answerYes();
    ASSERT_TRUE(until([role] { return role->worldMapX() == 45 && role->worldMapY() == 50 && role->lastRelocateTime() != 0; }));
    EXPECT_EQ(role->lastRelocateTime(), T0 + 120);
}

TEST_F(WorldMapIntegrationTest, GoldenWorldTabAndTheWarningWindowReachedByTaps) {
    auto layer = StageManager::uiLayer();
    auto city = layer->cityMap();
    std::shared_ptr<view::worldMap::WorldMap> page;
    ASSERT_NO_FATAL_FAILURE(openWorldTab(page));
    // Army 0 sent against the neighbour at (47, 44): its red line runs from the own city up to the
    // right, beside the line of the sample's army 1 that is already out.
    ASSERT_TRUE(wm()->requestNodes({map()->getNodeByPosition(47, 44)}));
    ASSERT_TRUE(until([this] { return map()->getNodeByPosition(47, 44)->playerID == 3003; }));
    ASSERT_TRUE(wm()->attackPlayer(map()->getNodeByPosition(47, 44), 0));
    ASSERT_TRUE(until([] { return armyStatus(0) == enums::HeroStatusEnum::WORLD_EXPEDITION_GOING; }));
    // The pictures are taken once the departure's floating tip has faded out.
    ASSERT_TRUE(until([] {
        const auto tips = StageManager::tipLayer();
        for (int i = 0; i < tips->numChildren(); ++i)
            if (std::dynamic_pointer_cast<view::utils::BitmapLabel>(tips->getChildAt(i))) return false;
        return true;
    }));
    // Over a second of frames on the fixed server clock, so every line's portrait has moved to
    // where that clock puts it.
    frames(40);
    ASSERT_EQ(page->expeditionPaths().size(), 2u);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "worldmap_march_line"));
    // A tap on the stone cell (37, 50) selects it.
    click(gridAt(*page, 37, 50));
    ASSERT_TRUE(until([this] { return map()->getNodeByPosition(37, 50)->remainResource == 6000; }));
    frames(40);
    // The selection pulses: the picture is taken at its full mark.
    effect::BlinkEffect::stopAlpha(page->blinkSquare());
    page->blinkSquare()->setAlpha(0.6);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "worldmap_world_tab"));

    layer->close(layer->expeditionWin());
    frames(20);
    // The arrival as read depends on how long the entry took: the picture's is fixed; and the
    // city's snow behind the window is left out of it.
    map()->attackWarnings()[0]->reachTime = static_cast<int>(T0 + 600);
    click(city->hudButton("pbNotice"));
    frames(20);
    city->setVisible(false);
    ASSERT_TRUE(layer->earlyWarningWin()->stage());
    ASSERT_EQ(layer->earlyWarningWin()->itemList().size(), 1u);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "worldmap_early_warning"));
}

TEST_F(WorldMapIntegrationTest, GoldenTargetPanelOnAnotherPlayersCity) {
    std::shared_ptr<view::worldMap::WorldMap> page;
    ASSERT_NO_FATAL_FAILURE(openWorldTab(page));
    // A tap on Brand's city (41, 50), of an alliance that is not the player's: the panel shows
    // his card, his name whole, and what an attack could pillage once his details have come.
    auto brand = map()->getNodeByPosition(41, 50);
    click(gridAt(*page, 41, 50));
    ASSERT_TRUE(until([&] { return brand->gold == 3000; }));
    const auto panel = page->playerInfo();
    ASSERT_TRUE(panel->stage());
    EXPECT_EQ(panel->node(), brand);
    EXPECT_TRUE(panel->mcPillage->parent());
    EXPECT_FALSE(panel->mcReinforce->parent());
    EXPECT_TRUE(panel->pbGo->parent());
    EXPECT_EQ(rt::SkinLibrary::child<rt::TextField>(*panel->mcPlayerInfo, "txName")->text(), "Brand_3001");
    frames(40);
    effect::BlinkEffect::stopAlpha(page->blinkSquare());
    page->blinkSquare()->setAlpha(0.6);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "worldmap_target_panel"));
}

TEST_F(WorldMapIntegrationTest, AnAttackSentAndHurriedFromThePanelEndsInTheWatchedBattle) {
    std::shared_ptr<view::worldMap::WorldMap> page;
    ASSERT_NO_FATAL_FAILURE(openWorldTab(page));
    const auto panel = page->playerInfo();
    auto brand = map()->getNodeByPosition(41, 50);
    click(gridAt(*page, 41, 50));
    ASSERT_TRUE(until([&] { return brand->gold == 3000 && panel->stage(); }));
    // The chooser starts on the idle army 0: Go sends it, and its line joins army 1's.
    click(panel->pbGo);
    ASSERT_TRUE(until([] { return armyStatus(0) == enums::HeroStatusEnum::WORLD_EXPEDITION_GOING; }));
    ASSERT_TRUE(until([&] { return page->expeditionPaths().size() == 2u; }));
    EXPECT_TRUE(panel->stage()) << "Go leaves the panel up";
    // Closed, and on the panel again: the marching army offers fast arrival in Go's place.
    click(panel->pbClose);
    ASSERT_FALSE(panel->stage());
    click(gridAt(*page, 41, 50));
    ASSERT_TRUE(until([&] { return panel->stage() != nullptr; }));
    ASSERT_TRUE(panel->pbFastArrive->parent());
    EXPECT_FALSE(panel->pbGo->parent());
    click(panel->pbFastArrive);
    answer(true);
    // Brand has defenders: a battle, and the question whether to watch it.
    ASSERT_TRUE(until([this] { return asksToWatch(); }));
    // A player's second tap comes after the OK button's click cool-down.
    frames(30);
    answer(true);
    ASSERT_TRUE(until([] { return StageManager::cardBattleWin() && StageManager::cardBattleWin()->stage(); }));
    // Brand's defenders, from the server's battle script, face the army in the window.
    ASSERT_TRUE(until([] {
        const auto& battle = StageManager::cardBattleWin()->battle();
        return battle && battle->enemyCardsNums() == 2;
    }));
}

TEST_F(WorldMapIntegrationTest, GatheringHurryingAndRelocationFromTheMapAndTheCollectionAtThePort) {
    auto* role = model::role::RoleDataCache::getInstance();
    const int food = role->food();
    std::shared_ptr<view::worldMap::WorldMap> page;
    ASSERT_NO_FATAL_FAILURE(openWorldTab(page));
    const auto panel = page->playerInfo();
    // Army 0 to the food cell (43, 52).
    auto cell = map()->getNodeByPosition(43, 52);
    click(gridAt(*page, 43, 52));
    ASSERT_TRUE(until([&] { return panel->stage() && cell->remainResource == 8000; }));
    click(panel->pbGo);
    ASSERT_TRUE(until([] { return armyStatus(0) == enums::HeroStatusEnum::WORLD_RESOURCE_GOING; }));
    // Go has left the panel up over the map: closed before the next cell.
    EXPECT_TRUE(panel->stage());
    click(panel->pbClose);
    ASSERT_FALSE(panel->stage());
    // The sample's army 1 marches on Brand: chosen with the right arrow and hurried there, its
    // battle left to the server (the result tip), then hurried home.
    for (int status : {enums::HeroStatusEnum::WORLD_EXPEDITION_RETURNING, enums::HeroStatusEnum::IN_ARMY}) {
        click(gridAt(*page, 41, 50));
        ASSERT_TRUE(until([&] { return panel->stage() != nullptr; }));
        click(panel->pbRight);
        ASSERT_EQ(panel->selectedArmy()->army()->index(), 1);
        click(panel->pbFastArrive);
        answer(true);
        if (status == enums::HeroStatusEnum::WORLD_EXPEDITION_RETURNING) {
            ASSERT_TRUE(until([this] { return asksToWatch(); }));
            frames(30);
            answer(false);
            ASSERT_TRUE(until([&] { return tipText().find("Brand") != std::string::npos; }));
            click(StageManager::tipLayer()->tipWin()->pbOK);
            ASSERT_TRUE(until([&] { return tipText().empty(); }));
        }
        ASSERT_TRUE(until([status] { return armyStatus(1) == status; }));
    }
    // The panel closed, a free cell offers relocation.
    click(panel->pbClose);
    ASSERT_FALSE(panel->stage());
    auto free = map()->getNodeByPosition(42, 50);
    ASSERT_FALSE(free->isOccupied());
    click(gridAt(*page, 42, 50));
    ASSERT_TRUE(page->gridButton()->stage());
    click(page->gridButton()->pbRelocate);
    answer(true);
    ASSERT_TRUE(until([role] { return role->worldMapX() == 42 && role->worldMapY() == 50; }));
    // The map shows the city on its new cell, the old one free, and the gathering army's line starts
    // from the new cell; so it stays after leaving the map and coming back.
    const int32_t me = model::login::LoginDataCache::getInstance()->roleID;
    auto showsMovedCity = [&] {
        auto moved = gridAt(*page, 42, 50)->node(), old = gridAt(*page, 40, 52)->node();
        return moved && old && moved->playerID == me && !old->isOccupied();
    };
    auto lineStartsAtTheCity = [&] {
        return !page->expeditionPaths().empty() && page->expeditionPaths()[0]->x() == (42 - page->colIndex() + 0.5) * 160 &&
               page->expeditionPaths()[0]->y() == (50 - page->rowIndex() + 0.5) * 160;
    };
    ASSERT_TRUE(until(showsMovedCity));
    EXPECT_EQ(gridAt(*page, 42, 50)->txName->text(), "Ann");
    EXPECT_EQ(gridAt(*page, 40, 52)->txName->text(), "");
    EXPECT_TRUE(lineStartsAtTheCity());
    auto layer = StageManager::uiLayer();
    layer->close(layer->expeditionWin());
    frames(20);
    if (!layer->mainUI()->button("pbWorld")->stage()) click(layer->cityMap()->drawerButton->button());
    frames(20);
    click(layer->mainUI()->button("pbWorld"));
    frames(20);
    ASSERT_TRUE(page->stage());
    EXPECT_TRUE(showsMovedCity());
    EXPECT_EQ(gridAt(*page, 42, 50)->txName->text(), "Ann");
    EXPECT_TRUE(lineStartsAtTheCity());
    // Gathered: the port's icons in the city collect the food.
    at(T0 + 30);
    ASSERT_TRUE(server->waitFor("army 0 gathers"));
    at(T0 + 90);
    ASSERT_TRUE(until([this] { return map()->mineralCollectable[0]; }));
    layer->close(layer->expeditionWin());
    frames(20);
    auto city = layer->cityMap();
    ASSERT_TRUE(city->boatCollectIcons()[0]);
    click(city->boatCollectIcons()[0]);
    ASSERT_TRUE(until([&] { return role->food() == food + 500; }));
}

}  // namespace
