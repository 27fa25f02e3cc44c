// Screenshots of the item windows reached through the real start-up chain against tools/localserver
// and the sample world, each tapped open from the city's hero button: the detail window of the
// worn weapon, the strengthening page, the inlay page with a gem pending and the smelting page.
#include <gtest/gtest.h>

#include "support/Golden.h"
#include "support/ItemsGameFixture.h"
#include "support/QuietCity.h"
#include "managers/StageManager.h"
#include "view/city/CityMap.h"
#include "view/hero/HeroBook.h"
#include "view/item/EquipDetailWin.h"
#include "view/item/EquipPage.h"
#include "view/item/EquipSetStoneWin.h"
#include "view/item/EquipStrengthenWin.h"
#include "view/item/MakeStoneWin.h"
#include "view/layers/UILayer.h"

namespace {

using managers::StageManager;

class ItemGoldensIntegrationTest : public testsupport::ItemsGameTest {
protected:
    void expectGolden(const std::string& name) {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "pictures are compared in the default build";
#endif
        testsupport::quietCity(*StageManager::uiLayer()->cityMap());
        settledFrames(1);
        EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, name));
    }
    // A bag cell of a page tapped, then the use button of the detail window it opened.
    template <class Page>
    void useFromBag(Page& page, size_t cell) {
        click(page.pages()[0]->equipItemList()[cell]);
        settledFrames(2);
        const auto& win = book->equipDetailWin();
        ASSERT_TRUE(win->stage());
        click(win->pbUseStone);
        settledFrames(2);
    }
    std::shared_ptr<view::hero::HeroBook> book;
};

// The worn weapon's detail: its gem in hole 0 and the four-piece set the hero wears.
TEST_F(ItemGoldensIntegrationTest, GoldenDetailWindowOfTheWornWeapon) {
    book = openBookOnEquipment();
    ASSERT_TRUE(book);
    click(book->equipPage()->equipSlots[0]);
    settledFrames(30);
    ASSERT_TRUE(book->equipDetailWin()->stage());
    expectGolden("items_detail_worn_weapon");
}

TEST_F(ItemGoldensIntegrationTest, GoldenStrengtheningPageWithALuckyStone) {
    book = openBookOnEquipment();
    ASSERT_TRUE(book);
    click(book->StrTab);
    settledFrames(10);
    const auto page = book->strengthPage();
    click(page->pages()[0]->equipItemList()[3]);
    settledFrames(2);
    click(page->stoneSlots[0]);
    settledFrames(30);
    ASSERT_EQ(page->luckyStones(), 1);
    // The circle turns a degree a frame from the book's construction on, and the login takes a
    // varying number of frames: set it to where it stands after a fixed count.
    page->magicCircle->setRotation(0);
    expectGolden("items_strengthen_page");
}

// The bag helmet (slot 3): a gem set in hole 0, the gem of slot 9 pending in hole 1, hole 2 closed.
TEST_F(ItemGoldensIntegrationTest, GoldenInlayPageWithAGemPending) {
    book = openBookOnEquipment();
    ASSERT_TRUE(book);
    click(book->InlayTab);
    settledFrames(10);
    const auto page = book->inlayPage();
    click(page->pages()[0]->equipItemList()[3]);
    settledFrames(2);
    useFromBag(*page, 9);
    settledFrames(30);
    ASSERT_EQ(page->pendingIndices()[1], 9);
    expectGolden("items_inlay_page");
}

TEST_F(ItemGoldensIntegrationTest, GoldenSmeltingPage) {
    book = openBookOnEquipment();
    ASSERT_TRUE(book);
    click(book->MSTab);
    settledFrames(45);
    ASSERT_EQ(book->selectedPage(), book->makeStonePage());
    expectGolden("items_smelting_page");
}

}  // namespace
