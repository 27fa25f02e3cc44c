// Items against tools/localserver with the sample world, driven through the client's item
// controller: the bag and the worn items arrive with the game entry, and putting on, taking off,
// strengthening and sorting come back as refills of the same item objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main.h"
#include "controller/ItemController.h"
#include "controller/ResultController.h"
#include "launcher/Options.h"
#include "managers/HeartbeatManager.h"
#include "managers/LocalSaveManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/hero/HeroDataCache.h"
#include "model/global/ServerTimeData.h"
#include "model/hero/HeroVo.h"
#include "model/item/ItemDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "protocol/login/LoginMessage.h"
#include "support/Golden.h"
#include "support/ItemsGameFixture.h"
#include "support/LocalServerProcess.h"
#include "support/QuietCity.h"
#include "support/StepUntil.h"
#include "support/TempRoots.h"
#include "support/TestEnv.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/city/Snow.h"
#include "view/hero/HeroBook.h"
#include "view/item/EquipDetailWin.h"
#include "view/item/EquipPage.h"
#include "view/item/EquipStrengthenWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/login/ServerWin.h"

namespace {

using managers::StageManager;
using controller::ItemController;
using model::hero::HeroDataCache;
using model::item::ItemDataCache;

class ItemsIntegrationTest : public testsupport::ItemsGameTest {};

TEST_F(ItemsIntegrationTest, WearingStrengtheningAndSortingRefillTheSameItems) {
    auto first = hero(1);
    ASSERT_TRUE(first && first->equipList[0]);
    const auto worn = first->equipList[0];
    EXPECT_EQ(worn->id, 101);
    EXPECT_EQ(worn->strengthLevel, 3);
    EXPECT_TRUE(worn->stone[0]) << "a gem in hole 0";
    const auto bagWeapon = slot(0);
    ASSERT_TRUE(bagWeapon);
    EXPECT_EQ(bagWeapon->id, 401);
    EXPECT_EQ(slot(3)->holes[0], 503);
    EXPECT_EQ(model::role::RoleDataCache::getInstance()->bagCount(), 40);

    // Put on: the worn slot's object takes the bag weapon, the bag slot's object the old one.
    ASSERT_TRUE(ItemController::getInstance()->putOnItem(1, 0));
    ASSERT_TRUE(until([&] { return worn->id == 401; }));
    EXPECT_EQ(bagWeapon->id, 101);
    EXPECT_EQ(bagWeapon->strengthLevel, 3);
    EXPECT_EQ(hero(1)->equipList[0], worn);
    // Take off: into slot 28.
    ASSERT_TRUE(ItemController::getInstance()->takeOffItem(1, 0));
    ASSERT_TRUE(until([] { return slot(28) && slot(28)->id == 401; }));
    EXPECT_FALSE(worn->serial.has_value()) << "the worn slot is cleared";

    // Strengthening the bag's orange helmet (level 5, 60 %) with a roll of 0 succeeds.
    ASSERT_TRUE(server->command("roll 0", [this] { clock().advance(33); }));
    ASSERT_TRUE(ItemController::getInstance()->strengthEquip(false, 3, 0, false));
    ASSERT_TRUE(until([] { return slot(3)->strengthLevel == 6; }));
    EXPECT_TRUE(until([] { return model::role::RoleDataCache::getInstance()->lastStrengthTime() > 0; }));

    // Sorting packs the 29 items from slot 0, weapons first.
    ASSERT_TRUE(ItemController::getInstance()->orderBag());
    ASSERT_TRUE(until([] { return slot(1)->id == 201; }));
    EXPECT_EQ(slot(0)->id, 101);
    EXPECT_EQ(slot(3)->id, 401);
    EXPECT_EQ(slot(4)->id, 302) << "then the helmets";
    EXPECT_EQ(ItemDataCache::getInstance()->allEquips().size(), 29u);
}

// The hero book opened from the city's hero button, its equipment tab and a tapped bag weapon: the
// preview against the worn one and the highlight.
TEST_F(ItemsIntegrationTest, GoldenEquipmentPageWithASelectedBagWeapon) {
    ASSERT_TRUE(until([] { return StageManager::uiLayer()->cityMap() && StageManager::uiLayer()->cityMap()->stage(); }));
    settledFrames(5);
    // The drawer opens the main menu, whose hero button opens the book.
    click(StageManager::uiLayer()->cityMap()->drawerButton->button());
    settledFrames(20);
    ASSERT_TRUE(StageManager::uiLayer()->mainUI()->stage());
    click(StageManager::uiLayer()->mainUI()->button("pbHero"));
    settledFrames(20);
    auto book = StageManager::uiLayer()->heroBook();
    ASSERT_TRUE(book->stage());
    click(book->tabEquip);
    settledFrames(10);
    ASSERT_EQ(book->selectedPage(), book->equipPage());
    click(book->equipPage()->pages()[0]->equipItemList()[0]);
    settledFrames(40);
    ASSERT_TRUE(book->equipPage()->pages()[0]->equipItemList()[0]->selected());
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "picture compared in the default build";
#endif
    testsupport::quietCity(*StageManager::uiLayer()->cityMap());
    settledFrames(1);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "items_equip_page_selected"));
}

// The hero's picture lies over the worn slots: a tap on a worn item still reaches its slot, and
// Take off in its detail window brings it back into the bag.
TEST_F(ItemsIntegrationTest, AWornItemTappedInTheBookGoesBackIntoTheBag) {
    ASSERT_TRUE(until([] { return StageManager::uiLayer()->cityMap() && StageManager::uiLayer()->cityMap()->stage(); }));
    click(StageManager::uiLayer()->cityMap()->drawerButton->button());
    settledFrames(20);
    click(StageManager::uiLayer()->mainUI()->button("pbHero"));
    settledFrames(20);
    auto book = StageManager::uiLayer()->heroBook();
    click(book->tabEquip);
    settledFrames(10);
    ASSERT_TRUE(book->equipPage()->picture->stage()) << "the picture is shown";
    click(book->equipPage()->equipSlots[0]);
    settledFrames(2);
    const auto& win = book->equipDetailWin();
    ASSERT_TRUE(win->stage());
    ASSERT_EQ(win->equip()->id, 101);
    click(win->pbTakeOff);
    ASSERT_TRUE(until([] { return slot(28) && slot(28)->id == 101; }));
}

// The strengthening side tab: the bag's weapon chosen by a tap (the king's level 5 allows it) and strengthened with the
// gold button; the page redraws from the server's bag and other-info replies.
TEST_F(ItemsIntegrationTest, TheStrengtheningPageSendsAndRedrawsFromTheAnswer) {
    ASSERT_TRUE(until([] { return StageManager::uiLayer()->cityMap() && StageManager::uiLayer()->cityMap()->stage(); }));
    click(StageManager::uiLayer()->cityMap()->drawerButton->button());
    settledFrames(20);
    click(StageManager::uiLayer()->mainUI()->button("pbHero"));
    settledFrames(20);
    auto book = StageManager::uiLayer()->heroBook();
    click(book->tabEquip);
    settledFrames(10);
    click(book->StrTab);
    settledFrames(10);
    const auto page = book->strengthPage();
    ASSERT_EQ(book->selectedPage(), page);
    EXPECT_EQ(page->equip(), nullptr);
    click(page->pages()[0]->equipItemList()[0]);
    settledFrames(2);
    ASSERT_EQ(page->equip(), slot(0));
    const int32_t level = page->equip()->strengthLevel;
    ASSERT_LT(level, model::role::RoleDataCache::getInstance()->level());
    const std::string before = page->txGold->text();
    ASSERT_TRUE(server->command("roll 0", [this] { clock().advance(33); }));
    click(page->pbGold);
    ASSERT_TRUE(until([&] { return slot(0)->strengthLevel == level + 1; }));
    EXPECT_TRUE(until([&] { return page->remaining() > 0; })) << "the cool-down came with the other info";
    EXPECT_NE(page->txGold->text(), before) << "the next row's cost";
}

}  // namespace
