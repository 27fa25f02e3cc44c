// After a new entry into the game the role's lists show what a fresh start would show, for the
// whole client against tools/localserver: a reply lost with the line (cut before a byte of it
// came) leaves nothing stale behind once Reconnect has entered the game again. A lucky stone used
// by a strengthening is gone from the bag, and a disbanded army from the hero book's army tab; an
// attack that ended while the line was down is no longer behind the city's warning button.
#include <gtest/gtest.h>

#include <algorithm>

#include "enum/HeroStatusEnum.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/item/ItemDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "protocol/ReplyCommand.h"
#include "support/LostLine.h"
#include "view/army/ArmyWin.h"
#include "view/army/ExpeditionArmyItem.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/hero/HeroBook.h"
#include "view/item/EquipBagPage.h"
#include "view/item/EquipItem.h"
#include "view/item/EquipStrengthenWin.h"
#include "view/layers/UILayer.h"
#include "view/worldMap/EarlyWarningItem.h"
#include "view/worldMap/EarlyWarningWin.h"

namespace {

using enums::HeroStatusEnum;
using managers::StageManager;
using model::army::ArmyDataCache;
using protocol::ReplyCommand;

// The sample world's "ann": 28 items in a bag of 40, lucky stones in slots 12 to 14; army 0 (heroes
// 1 and 2) at home, army 1 marching at another player.
constexpr int32_t LUCKY_STONE = 1001;

class LostLineCachesTest : public testsupport::LostLineTest {
protected:
    // The hero book from the city's main menu (closed first when it is open), on its hero page.
    std::shared_ptr<view::hero::HeroBook> openBook() {
        auto book = StageManager::uiLayer()->heroBook();
        if (book && book->stage()) {
            click(book->pbClose);
            settledFrames(20);
        }
        settledFrames(5);
        if (!StageManager::uiLayer()->mainUI()->stage()) {
            click(StageManager::uiLayer()->cityMap()->drawerButton->button());
            settledFrames(20);
        }
        click(StageManager::uiLayer()->mainUI()->button("pbHero"));
        settledFrames(30);
        book = StageManager::uiLayer()->heroBook();
        EXPECT_TRUE(book && book->stage());
        return book;
    }
    std::shared_ptr<view::item::EquipStrengthenWin> openStrengthening() {
        auto book = openBook();
        click(book->tabEquip);
        settledFrames(10);
        click(book->StrTab);
        settledFrames(10);
        EXPECT_EQ(book->selectedPage(), book->strengthPage());
        return book->strengthPage();
    }
    static size_t luckyStones() {
        size_t n = 0;
        for (const auto& e : model::item::ItemDataCache::getInstance()->allEquips()) n += e->id == LUCKY_STONE;
        return n;
    }
};

// The bag weapon strengthened with one lucky stone; the bag's reply is lost with the line, so the
// client never hears that the stone left slot 12. The entry's bag, which lists the occupied slots
// only, leaves the stone out: after Reconnect the page counts 27 of 40, as a second client would.
TEST_F(LostLineCachesTest, ALuckyStoneUsedWhileTheBagReplyWasLostIsGoneAfterReconnect) {
    auto page = openStrengthening();
    click(page->pages()[0]->equipItemList()[0]);
    settledFrames(2);
    ASSERT_TRUE(page->equip());
    ASSERT_EQ(page->equip()->id, 401);
    click(page->stoneSlots[0]);
    ASSERT_EQ(page->luckyStones(), 1);
    ASSERT_EQ(page->pageIndex->text(), "28/40");
    ASSERT_EQ(luckyStones(), 3u);

    ASSERT_TRUE(server->command("roll 0", [this] { frameAfter(33); }));
    ASSERT_NO_FATAL_FAILURE(armCut(ReplyCommand::CMD_S2C_REFESHATTRIB_BAG, 0));
    click(page->pbGold);
    ASSERT_TRUE(server->waitFor("strengthen 401 up to 3", [this] { frameAfter(33); }));
    ASSERT_TRUE(reconnect());
    auto* bag = model::item::ItemDataCache::getInstance();
    ASSERT_TRUE(until([&] { return bag->allEquips().size() != SAMPLE_BAG_ITEMS; })) << "the entry's bag lists 27 items";
    EXPECT_EQ(bag->allEquips().size(), SAMPLE_BAG_ITEMS - 1);
    EXPECT_EQ(luckyStones(), 2u);
    for (const auto& e : bag->allEquips()) EXPECT_NE(e->index, 12) << "slot 12 is empty";

    page = openStrengthening();
    EXPECT_EQ(page->pageIndex->text(), "27/40");
    click(page->pages()[0]->equipItemList()[0]);
    settledFrames(2);
    ASSERT_TRUE(page->equip());
    EXPECT_EQ(page->equip()->strengthLevel, 3) << "the strengthening came with the entry";
}

// Army 0 disbanded from its slot in the army tab; the army reply is lost with the line (the heroes'
// reply came before it). After Reconnect the tab no longer lists the army and its heroes are idle.
TEST_F(LostLineCachesTest, AnArmyDisbandedWhileItsReplyWasLostIsGoneAfterReconnect) {
    auto* armies = ArmyDataCache::getInstance();
    ASSERT_TRUE(until([&] { return armies->getArmyByIndex(0) && armies->getArmyByIndex(1); }));
    auto book = openBook();
    click(book->ArmyTab);
    settledFrames(5);
    auto slot = book->armyPage()->slots()[0];
    ASSERT_TRUE(slot->army());
    ASSERT_EQ(slot->army()->index(), 0);
    ASSERT_EQ(slot->army()->status, HeroStatusEnum::IN_ARMY);

    ASSERT_NO_FATAL_FAILURE(armCut(ReplyCommand::CMD_S2C_REFESHATTRIB_JUNTUAN, 0));
    click(slot->pbClose);
    ASSERT_TRUE(server->waitFor("cut game 24 0", [this] { frameAfter(33); }));
    ASSERT_TRUE(reconnect());
    auto* heroes = model::hero::HeroDataCache::getInstance();
    ASSERT_TRUE(until([&] { return !armies->getArmyByIndex(0); })) << "the entry lists no army 0";
    EXPECT_TRUE(until([&] { return armies->getArmyByIndex(1) != nullptr; })) << "the marching army stays";
    EXPECT_EQ(armies->armyList().size(), 1u);
    for (int32_t id : {1, 2}) {
        ASSERT_TRUE(heroes->getHeroByID(id)) << id;
        EXPECT_EQ(heroes->getHeroByID(id)->status, HeroStatusEnum::IDLE) << id;
        EXPECT_EQ(heroes->getHeroByID(id)->armyIndex, -1) << id;
    }

    book = openBook();
    click(book->ArmyTab);
    settledFrames(5);
    const auto& slots = book->armyPage()->slots();
    for (const auto& s : slots) {
        if (!s->army()) continue;
        EXPECT_NE(s->army()->index(), 0) << "the tab lists army 0 no more";
    }
}

// Brand (3001) sets out against ann's city and the warning comes; then the line goes, and by the
// time the client is back his attack is over: the entry's warning list names only the sample's own
// attack by 铁壁 (3003). After Reconnect the cache holds that one alone, and the warning button's
// window shows no row of Brand's.
TEST_F(LostLineCachesTest, AnAttackThatEndedWhileTheLineWasDownLeavesTheWarningsAfterReconnect) {
    using testsupport::LineLoss;
    auto* map = model::worldMap::WorldMapDataCache::getInstance();
    auto attackers = [map] {
        std::vector<int> ids;
        for (const auto& w : map->attackWarnings()) ids.push_back(w->attackerID);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    ASSERT_TRUE(until([&] { return attackers() == std::vector<int>{3003}; }));
    for (LineLoss loss : {LineLoss::Restart, LineLoss::Close}) {
        SCOPED_TRACE(testsupport::lineLossName(loss));
        ASSERT_TRUE(server->command("warn 1001 3001 now 90 41 50 Brand_3001", [this] { frameAfter(33); }));
        ASSERT_TRUE(until([&] { return attackers() == std::vector<int>{3001, 3003}; })) << "Brand's warning came";
        loseLine(loss);
        ASSERT_TRUE(reconnect());
        EXPECT_TRUE(until([&] { return attackers() == std::vector<int>{3003}; })) << "the entry lists 3003 only";

        settledFrames(5);
        auto ui = StageManager::uiLayer();
        click(ui->cityMap()->warningButton->button());
        settledFrames(20);
        auto win = ui->earlyWarningWin();
        ASSERT_TRUE(win && win->stage());
        for (const auto& row : win->itemList()) EXPECT_NE(row->warning()->attackerID, 3001) << "Brand's attack is over";
        click(win->pbClose());
        settledFrames(20);
    }
}

// The gold mine of plot 4 collected, the answer lost with the line: the server has collected it
// and has nothing more there, so after Reconnect its collect icon is gone.
TEST_F(LostLineCachesTest, AMineCollectedWhileItsAnswerWasLostShowsNoCollectIconAfterReconnect) {
    auto* city = model::city::CityDataCache::getInstance();
    auto map = StageManager::uiLayer()->cityMap();
    ASSERT_TRUE(city->getResourceStatus(4));
    ASSERT_TRUE(map->collectIcons()[3]);
    armCut(ReplyCommand::CMD_S2C_RECV_RES_OK, 0);
    settledFrames(5);
    click(map->collectIcons()[3]);
    ASSERT_TRUE(server->waitFor("cut game", [this] { frameAfter(33); }));
    ASSERT_TRUE(reconnect());
    settledFrames(30);
    EXPECT_FALSE(city->getResourceStatus(4));
    EXPECT_FALSE(map->collectIcons()[3]) << "nothing to collect there";
}

}  // namespace
