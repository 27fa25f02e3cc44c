// The hero book's inlay and smelting pages and the detail window's chest against tools/localserver
// with the sample world, tapped through the stage's hit test from the city's hero button: a gem set
// into the bag weapon and taken out again, a hole opened with the silver hammer, smelts paid in
// stone, and a chest opened with its effect.
#include <gtest/gtest.h>

#include "enum/HoleTypeEnum.h"
#include "managers/StageManager.h"
#include "model/item/ItemDataCache.h"
#include "model/role/RoleDataCache.h"
#include "support/ItemsGameFixture.h"
#include "view/hero/HeroBook.h"
#include "view/item/EquipDetailWin.h"
#include "view/item/EquipPage.h"
#include "view/item/EquipSetStoneWin.h"
#include "view/item/MakeStoneWin.h"
#include "view/item/StoneEffect.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

namespace {

using enums::HoleTypeEnum;
using managers::StageManager;
using model::role::RoleDataCache;
using view::item::StoneEffect;

class ItemPagesIntegrationTest : public testsupport::ItemsGameTest {
protected:
    // A bag cell of the page tapped, then the use button of the detail window it opened.
    template <class Page>
    void useFromBag(Page& page, size_t cell) {
        click(page.pages()[cell / 20]->equipItemList()[cell % 20]);
        settledFrames(2);
        const auto& win = book->equipDetailWin();
        ASSERT_TRUE(win->stage());
        click(win->pbUseStone->visible() ? win->pbUseStone : win->pbUseGoods);
        settledFrames(2);
    }
    std::shared_ptr<view::hero::HeroBook> book;
};

TEST_F(ItemPagesIntegrationTest, AGemIsSetIntoTheBagWeaponAndTakenOutAgain) {
    book = openBookOnEquipment();
    ASSERT_TRUE(book);
    click(book->InlayTab);
    settledFrames(10);
    const auto page = book->inlayPage();
    ASSERT_EQ(book->selectedPage(), page);
    // The weapon in slot 0 has holes (open, closed, closed); slot 7 holds gem 503.
    click(page->pages()[0]->equipItemList()[0]);
    settledFrames(2);
    const auto weapon = slot(0);
    ASSERT_EQ(page->equip(), weapon);
    ASSERT_EQ(slot(7)->id, 503);
    useFromBag(*page, 7);
    ASSERT_EQ(page->pendingIndices()[0], 7);
    EXPECT_NE(page->txCost->text(), "0");
    const int64_t gold = RoleDataCache::getInstance()->goldCoins();
    click(page->pbInlay);
    ASSERT_TRUE(until([&] { return weapon->holes[0] == 503; }));
    settledFrames(2);
    EXPECT_EQ(page->holeViews[0]->parent(), page.get());
    ASSERT_TRUE(page->holeViews[0]->equip());
    EXPECT_EQ(page->holeViews[0]->equip()->id, 503);
    EXPECT_EQ(page->txCost->text(), "0");
    EXPECT_FALSE(slot(7)) << "the gem left the bag";
    EXPECT_TRUE(until([&] { return RoleDataCache::getInstance()->goldCoins() < gold; }));

    // A tap on the set gem asks to pay for taking it out; OK sends it.
    click(page->holeViews[0]);
    settledFrames(2);
    ASSERT_TRUE(StageManager::tipLayer()->confirmWin()->stage());
    clickConfirmOK();
    ASSERT_TRUE(until([&] { return weapon->holes[0] == HoleTypeEnum::HOLE_OPEN; }));
    settledFrames(2);
    EXPECT_EQ(page->holeViews[0]->parent(), nullptr);
    EXPECT_EQ(model::item::ItemDataCache::getInstance()->allEquips().size(), SAMPLE_BAG_ITEMS) << "the gem is back";

    // The silver hammer in slot 15 opens hole 1 and leaves the bag.
    ASSERT_EQ(slot(15)->id, 1002);
    ASSERT_TRUE(page->makeHole1->visible());
    useFromBag(*page, 15);
    ASSERT_TRUE(until([&] { return weapon->holes[1] == HoleTypeEnum::HOLE_OPEN; }));
    settledFrames(2);
    EXPECT_FALSE(page->makeHole1->visible());
    EXPECT_TRUE(page->makeHole2->visible());
    EXPECT_FALSE(slot(15) && slot(15)->id == 1002);
}

// The smelting side tab: a smelt for 1000 stone whose rolled 40 % fills the sample's 60 % to a
// hundred, so the server hands out a gem, which the page announces and flies into the bag.
TEST_F(ItemPagesIntegrationTest, ASmeltPaysStoneAndTheGemItGivesFlies) {
    book = openBookOnEquipment();
    ASSERT_TRUE(book);
    click(book->MSTab);
    settledFrames(10);
    const auto page = book->makeStonePage();
    ASSERT_EQ(book->selectedPage(), page);
    EXPECT_EQ(page->txCurrentStone->text(), "2500");
    EXPECT_EQ(page->progress->txPercent->text(), "60%");
    EXPECT_EQ(page->pageIndex->text(), std::to_string(SAMPLE_BAG_ITEMS));
    // Step 5 + 15, doubled; the gem is 501 + 2.
    ASSERT_TRUE(server->command("roll 15 0 2", [this] { clock().advance(33); }));
    click(page->pbMakeStone);
    ASSERT_TRUE(until([&] { return page->txCurrentStone->text() == "1500"; }));
    ASSERT_TRUE(until([&] { return page->progress->txPercent->text() == "0%"; }));
    ASSERT_TRUE(until([&] { return slot(28) && slot(28)->id == 503; }));
    EXPECT_TRUE(StoneEffect::copy()) << "the new gem flies";
    EXPECT_EQ(page->pageIndex->text(), std::to_string(SAMPLE_BAG_ITEMS + 1));
}

// The equipment page's bag: a gold chest opened with its effect (the city takes no taps meanwhile)
// and the hero card, which recruits its hero.
TEST_F(ItemPagesIntegrationTest, AChestOpensWithItsEffectAndTheHeroCardRecruits) {
    book = openBookOnEquipment();
    ASSERT_TRUE(book);
    auto cell = [this](size_t i) { return book->equipPage()->pages()[i / 20]->equipItemList()[i % 20]; };
    const auto win = book->equipDetailWin();
    ASSERT_EQ(slot(17)->id, 1004);
    const int64_t gold = RoleDataCache::getInstance()->goldCoins();
    click(cell(17));
    settledFrames(2);
    ASSERT_TRUE(win->stage());
    click(win->pbUseGoods);
    ASSERT_TRUE(until([&] { return RoleDataCache::getInstance()->goldCoins() > gold; }));
    EXPECT_FALSE(slot(17));
    ASSERT_TRUE(StoneEffect::light());
    EXPECT_FALSE(StageManager::uiLayer()->mouseChildren());
    ASSERT_TRUE(until([] { return StageManager::uiLayer()->mouseChildren(); }));
    EXPECT_FALSE(StoneEffect::light());

    ASSERT_EQ(slot(27)->id, 1404);
    ASSERT_TRUE(hero(4));
    ASSERT_FALSE(hero(4)->recruit);
    // The card lies on the bag's second page: a swipe up moves there.
    const rt::Rect pane = book->equipPage()->bagPane->getBounds(nullptr);
    const double x = pane.x + pane.width / 2, y = pane.y + pane.height * 0.8;
    input->pointerDown(0, x, y);
    for (int i = 1; i <= 10; ++i) {
        input->pointerMove(0, x, y - 30 * i);
        settledFrames(1);
    }
    input->pointerUp(0, x, y - 300);
    settledFrames(40);
    click(cell(27));
    settledFrames(2);
    ASSERT_TRUE(win->stage());
    ASSERT_TRUE(win->pbUseGoods->visible());
    click(win->pbUseGoods);
    ASSERT_TRUE(until([] { return hero(4)->recruit; }));
    EXPECT_FALSE(slot(27));
}

}  // namespace
