// The shop window opened on the main game layer with the sample configuration, driven through the
// stage's hit test: the tab kept between openings, the VIP book's cards by VIP level and claimable
// level, the goods rows' purchases and picture taps, the VIP progress and the real-money column.
#include <gtest/gtest.h>

#include "com/mirastel/components/progressBar/MaskHProgressBar.h"
#include "controller/ShopController.h"
#include "controller/VipController.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/config/activity/GiftPackageVo.h"
#include "model/config/item/EquipTypeVo.h"
#include "model/config/shop/ShopItemVo.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "view/hero/HeroCard.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/DiamondShopItem.h"
#include "view/shop/ShopItem.h"
#include "view/shop/ShopWin.h"
#include "view/shop/VipDetailCard.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/HSwipePane.h"

namespace role = testsupport::role;
using testsupport::Bytes;
using testsupport::gamePacket;
using view::shop::ShopWin;

namespace {

// A missing text gives "?" and not an empty string, since shownConfirm() and shownCancelWin() use
// the empty string for a dialog that is not shown.
std::string internal(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or("?"); }

class ShopWinTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The results are dropped: the calls are there so that both controllers exist before the
        // window is opened.
        controller::ShopController::getInstance();
        controller::VipController::getInstance();
        layer = showCity();
        win = layer->shopWin();
    }
    // Throws away the requests the opening writes, so that a test's later takeWritten() sees its
    // own taps. A test that checks the opening's query has to call the layer directly instead.
    void open() {
        layer->open(win, false);
        fake().takeWritten();
    }
    void close() { click(win->pbClose); }
    // The goods ids (or Market ids for resource offers) of the rows shown.
    std::vector<int32_t> goods() const {
        std::vector<int32_t> ids;
        // Keeps the order on screen, which the tests compare. Type 2 marks a resource offer, which
        // is known by its market id; other rows go by their goods id.
        for (const auto& row : win->itemList())
            ids.push_back(row->shopItemVo()->type == 2 ? row->shopItemVo()->market : row->shopItemVo()->equip);
        return ids;
    }
    // Searches the rows of the tab now shown and returns the first match, or null when the id is
    // not there, so the right tab must be chosen first.
    std::shared_ptr<view::shop::DiamondShopItem> rowOf(int32_t id) const {
        for (const auto& row : win->itemList())
            if (row->shopItemVo()->equip == id || (row->shopItemVo()->type == 2 && row->shopItemVo()->market == id)) return row;
        return nullptr;
    }
    // A tap on a control of the card on the VIP book's current page (one card fills a page).
    void clickOnBook(const rt::DisplayObjectPtr& control) {
        // The centre is turned into stage coordinates at the moment of the tap. A page still
        // sliding would give a point that is soon out of date, so let the pane settle first.
        const rt::Point at = control->localToGlobal({control->width() / 2, control->height() / 2});
        clickAt(at.x, at.y);
    }
    void clickYes() { click(managers::StageManager::tipLayer()->confirmWin()->pbOK); }
    // Looks at the stage before the text, because a closed dialog may still hold its last content.
    // An empty result means no dialog is open.
    std::string shownConfirm() const {
        auto c = managers::StageManager::tipLayer()->confirmWin();
        return c->stage() ? c->content() : "";
    }
    std::string shownCancelWin() const {
        auto c = managers::StageManager::tipLayer()->cancelWin();
        return c->stage() ? c->content() : "";
    }
    // Goods 1350 (a gift package of two goods 601) and 1400 (a card) on the hot tab.
    void addGiftAndCardRows() {
        // Call this before the window opens, so that its rows are built with the added offers in
        // the configuration.
        auto* config = managers::ConfigDataCache::getInstance();
        for (int32_t id : {1350, 1400}) {
            // A copy of goods 601 with a new id and name: the picture and other fields stay valid,
            // and the original entry is not touched.
            auto equip = std::make_shared<model::config::item::EquipTypeVo>(*config->getEquipByID(601));
            equip->id = id;
            equip->name = "Goods" + std::to_string(id);
            config->equipData.put(std::to_string(id), equip);
            auto offer = std::make_shared<model::config::shop::ShopItemVo>();
            offer->id = id;
            offer->type = ShopWin::TAB_HOT;
            offer->equip = id;
            offer->price = 5;
            // The current size serves as the next key, which appends the offer after the existing
            // ones.
            config->shopItemData.put(config->shopItemData.size(), offer);
        }
        auto gift = std::make_shared<model::config::activity::GiftPackageVo>();
        gift->id = 1350;
        // Two lists split by a bar and read in pairs with the counts below: 601 with 2 is the real
        // entry, 0 with 0 fills an unused place. That is why the picture tap finds one icon and
        // not two.
        gift->good = "601|0";
        gift->goodNum = "2|0";
        gift->res = "0";
        gift->resNum = "0";
        config->giftData.put(config->giftData.size(), gift);
    }

    std::shared_ptr<view::layers::UILayer> layer;
    std::shared_ptr<ShopWin> win;
};

TEST_F(ShopWinTest, TheChosenTabIsKeptBetweenOpenings) {
    open();
    EXPECT_EQ(win->selectedTab(), ShopWin::TAB_HOT);
    EXPECT_TRUE(win->pbHot->selected());
    // The expected order is the order of the rows, so a reshuffled tab fails as well as a missing
    // offer.
    EXPECT_EQ(goods(), (std::vector<int32_t>{601, 2004, 1301, 1450}));
    click(win->pbRes);
    EXPECT_EQ(goods(), (std::vector<int32_t>{4, 5, 6})) << "Market rows";
    click(win->pbGift);
    EXPECT_EQ(goods(), (std::vector<int32_t>{1301, 1302, 1303}));
    close();
    EXPECT_FALSE(win->stage());
    open();
    // The window came back on the gift tab, not on the hot tab it starts with: the choice lives in
    // the window, and the layer hands out the same one.
    EXPECT_EQ(win->selectedTab(), ShopWin::TAB_GIFT);
    EXPECT_EQ(goods(), (std::vector<int32_t>{1301, 1302, 1303}));
    // The buttons are checked beside the tab number, as the kept tab must also be the one that
    // looks selected, with the other three released.
    for (const auto& [tab, selected] : {std::pair{win->pbHot, false}, std::pair{win->pbRes, false},
                                        std::pair{win->pbGoods, false}, std::pair{win->pbGift, true}})
        EXPECT_EQ(tab->selected(), selected) << tab->name();
}

TEST_F(ShopWinTest, VipCardsFollowTheVipLevelAndTheClaimableLevel) {
    role::setVipLevel(0);
    open();
    ASSERT_EQ(win->cardList().size(), 12u);
    for (const auto& card : win->cardList()) {
        EXPECT_FALSE(card->open()) << card->vipLevel();
        // The claim button does not exist until the VIP level reaches the card, so this checks a
        // null pointer and not a hidden control.
        EXPECT_FALSE(card->pbGetGift) << card->vipLevel();
        EXPECT_FALSE(card->vipOpen->visible());
        EXPECT_TRUE(card->vipClose->visible());
        // Odd levels bring a hero and no gift button; even ones a gift button on both faces.
        const bool odd = card->vipLevel() % 2 != 0;
        EXPECT_EQ(card->heroCard != nullptr, odd) << card->vipLevel();
        EXPECT_EQ(card->openGift->visible(), !odd);
        EXPECT_EQ(card->closeGift->visible(), !odd);
    }
    close();

    // VIP 3 with the claimable level 2: the answer to the opening's query redraws the cards.
    role::setVipLevel(3);
    layer->open(win, false);
    EXPECT_EQ(fake().takeWritten(), gamePacket(143)) << "the claimable level is asked at each opening";
    // The answer carries the level as four bytes, lowest first: 2, 0, 0, 0 is level 2.
    fake().receive(gamePacket(117, {2, 0, 0, 0}));
    const auto& cards = win->cardList();
    // Index i holds level i + 1. VIP 3 reaches the cards at 0, 1 and 2, so these have a claim
    // button and the card at index 3 has none.
    ASSERT_TRUE(cards[0]->pbGetGift && cards[1]->pbGetGift && cards[2]->pbGetGift);
    EXPECT_FALSE(cards[3]->pbGetGift);
    // Level 1 lies below the claimable level 2, so its button is grey and takes no mouse; levels 2
    // and 3 are green.
    EXPECT_EQ(cards[0]->pbGetGift->upStatus(), model::global::GameConst::COMMON_GRAY_BUTTON);
    EXPECT_FALSE(cards[0]->pbGetGift->mouseEnabled());
    for (size_t i : {size_t{1}, size_t{2}}) EXPECT_EQ(cards[i]->pbGetGift->upStatus(), model::global::GameConst::COMMON_GREEN_BUTTON);
    for (const auto& card : cards) {
        int buttons = 0;
        auto* face = dynamic_cast<rt::DisplayObjectContainer*>(card->vipOpen.get());
        // Counts the buttons on the open face by name. The cards are drawn at the opening and
        // again at the answer, and a redraw that added a button without removing the old one would
        // give 2 here.
        for (int i = 0; i < face->numChildren(); ++i) buttons += face->getChildAt(i)->name() == "pbGetGift";
        EXPECT_LE(buttons, 1) << "one claim button at most, card " << card->vipLevel();
    }

    // The book opens over the goods; card 2's claim goes out with its level, card 1's grey one
    // takes no tap.
    click(win->pbVip);
    EXPECT_TRUE(win->vipContainer->visible());
    runFor(500);  // the book's own settling after its cards were put in
    win->vipSwipePane->setPageIndex(1);
    // The page has to come to rest before clickOnBook() works out where the button is.
    runFor(500);
    clickOnBook(cards[1]->pbGetGift);
    // The body is the level of the tapped card, 2, as a single byte.
    EXPECT_EQ(fake().takeWritten(), gamePacket(142, {2}));
    // Its gift button shows the package's contents in the dialog with an OK button.
    clickOnBook(cards[1]->openGift);
    EXPECT_EQ(managers::StageManager::tipLayer()->tipWin()->content(), internal(enums::InternalLanguageEnum::GIFT_HAS));
    EXPECT_FALSE(managers::StageManager::tipLayer()->tipIcons().equipList.empty());
    // Closes the dialog again so that it does not stand over the book for the next taps.
    click(managers::StageManager::tipLayer()->tipWin()->pbOK);
    win->vipSwipePane->setPageIndex(0);
    runFor(500);
    clickOnBook(cards[0]->pbGetGift);
    // Nothing written shows that the grey button does more than look disabled.
    EXPECT_EQ(fake().takeWritten(), Bytes{});
    click(win->pbVipClose);
    EXPECT_FALSE(win->vipContainer->visible());
}

TEST_F(ShopWinTest, GoodsRowsConfirmThenBuyByTheirKind) {
    struct Case {
        int32_t tab, id;
        std::string name;
        Bytes body;
    };
    auto* config = managers::ConfigDataCache::getInstance();
    // The body is a kind byte and the id in four bytes, lowest first. The resource row sends 0 and
    // 4. The goods row sends 1 and 601, as 0x59 + 0x02 * 256 = 89 + 512 = 601.
    for (const auto& c : {Case{ShopWin::TAB_RES, 4, config->getShopItemByID(4)->displayName(), {0x00, 0x04, 0x00, 0x00, 0x00}},
                          Case{ShopWin::TAB_HOT, 601, config->getEquipByID(601)->name, {0x01, 0x59, 0x02, 0x00, 0x00}}}) {
        open();
        click(c.tab == ShopWin::TAB_RES ? win->pbRes : win->pbHot);
        // Drops whatever the change of tab wrote, so the check before the answer covers the buy
        // tap alone.
        fake().takeWritten();
        auto row = rowOf(c.id);
        ASSERT_TRUE(row) << c.id;
        EXPECT_EQ(row->txItemName->text(), c.name);
        EXPECT_EQ(row->txPrice->text(), std::to_string(row->shopItemVo()->price));
        click(row->pbBuyItem);
        EXPECT_EQ(shownConfirm(), managers::LanguageManager::fill(internal(enums::InternalLanguageEnum::SHOP_BUY_RESOURCE_CONFIRM),
                                                                  {{"diamond", std::to_string(row->shopItemVo()->price)},
                                                                   {"resource", c.name}}));
        // The check above fills the same template as the window, so it cannot notice a changed
        // sentence. This one fixes the words the player reads.
        EXPECT_EQ(shownConfirm(), "确定要用" + std::to_string(row->shopItemVo()->price) + "钻石购买" + c.name + "吗？");
        EXPECT_EQ(fake().takeWritten(), Bytes{}) << "nothing before the answer";
        clickYes();
        EXPECT_EQ(fake().takeWritten(), gamePacket(54, c.body)) << c.id;
        // Each case starts from a closed window and chooses its tab anew.
        close();
    }
}

TEST_F(ShopWinTest, PictureTapsExplainTheGoods) {
    addGiftAndCardRows();
    open();
    auto tips = managers::StageManager::tipLayer();
    click(rowOf(1350)->equipIcon);
    EXPECT_EQ(shownCancelWin(), internal(enums::InternalLanguageEnum::GIFT_HAS));
    // The package's 601 gives one icon; the place filled with 0 gives none.
    ASSERT_EQ(tips->cancelIcons().equipList.size(), 1u);
    click(tips->cancelWin()->pbCancel);
    EXPECT_EQ(shownCancelWin(), "");

    click(rowOf(1400)->equipIcon);
    EXPECT_EQ(shownCancelWin(), "") << "a card explains nothing";
    click(rowOf(601)->equipIcon);
    // Ordinary goods show their own detail text, in the same dialog with the cancel button that
    // the gift package used.
    EXPECT_EQ(shownCancelWin(), managers::ConfigDataCache::getInstance()->getEquipByID(601)->detail);
    click(tips->cancelWin()->pbCancel);

    click(win->pbRes);
    fake().takeWritten();
    // A resource row is tapped on another control than a goods row, and its text comes from the
    // shop offer and not from the goods table.
    click(rowOf(4)->resourceHolder);
    EXPECT_EQ(shownCancelWin(), managers::ConfigDataCache::getInstance()->getShopItemByID(4)->description);
    EXPECT_EQ(fake().takeWritten(), Bytes{});
}

TEST_F(ShopWinTest, VipProgressAndTheLastLevel) {
    // The sample's VIP 3 starts at 1000 experience.
    role::setVipLevel(2);
    role::setVipExp(700);
    open();
    EXPECT_EQ(win->mcProgress->max(), 10000);
    // The bar and the text count ten to one experience point: 1000 * 10 = 10000 is the full bar,
    // 700 * 10 = 7000 the present value, and (1000 - 700) * 10 = 3000 what is still needed.
    EXPECT_EQ(win->txtVip->text(), managers::LanguageManager::fill(internal(enums::InternalLanguageEnum::YOU_NEED_CHARGE_TO_GET_VIP),
                                                                   {{"need", "3000"}, {"level", "3"}}));
    // Time has to run on before the bar's value is read, so that it has reached its target.
    runFor(1100);
    EXPECT_EQ(win->mcProgress->current(), 7000);
    close();

    role::setVipLevel(12);
    role::setVipExp(1000000);
    open();
    // Level 12 belongs to the last of the twelve cards. There is no next level to name, so the
    // line is empty and the bar is full.
    EXPECT_EQ(win->txtVip->text(), "");
    EXPECT_EQ(win->mcProgress->current(), win->mcProgress->max());
    // Rules out a bar with 0 of 0, which would pass the equality above while showing nothing.
    EXPECT_GT(win->mcProgress->max(), 0);
    ASSERT_TRUE(win->vipLevelNumber->bitmapData());
    for (const auto& n : win->resourceNumbers) EXPECT_TRUE(n->bitmapData());
}

TEST_F(ShopWinTest, TheRealMoneyColumnListsTheChannelsPackagesAndResourcesThatFit) {
    // App Store build: packages 1-3 (all channels), not 7 (360) or 8 (UC, Anzhi). Food 9 fills the
    // store, stone 10 adds half the cap, gold 11 a fifth; 4-6 would add 100 times the cap.
    auto ids = [this] {
        std::vector<int32_t> shown;
        for (const auto& row : win->shownRmbRows()) shown.push_back(row->shopVo()->id);
        return shown;
    };
    role::setFood(4000);
    role::setStone(2000);
    role::setGoldCoins(5000);
    open();
    // These numbers fit a cap of 5000. Food at 4000 still has room to be filled; stone 2000 + 2500
    // = 4500 stays inside; gold 5000 + 1000 goes over, so row 11 is missing.
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 3, 9, 10}));
    role::setFood(5000);
    role::setStone(3000);
    role::setGoldCoins(3900);
    // The column changed without a new opening. Food at 5000 is full, stone 3000 + 2500 = 5500
    // goes over, and gold 3900 + 1000 = 4900 now fits, so 11 takes the place of 9 and 10.
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 2, 3, 11})) << "redrawn on the resource update";

    auto first = win->shownRmbRows()[0];
    EXPECT_EQ(first->txItemName->text(), "60钻石");
    EXPECT_EQ(first->txPrice->text(), "售价6元");
    // A package tap, on its button or its picture, shows the closed top-up tip and sends nothing.
    for (const rt::DisplayObjectPtr& target : {rt::DisplayObjectPtr(first->pbBuyItem), rt::DisplayObjectPtr(first->picture)}) {
        // The count is taken anew for each target, since the tip of the tap before may still be
        // floating.
        const size_t before = managers::StageManager::tipLayer()->floatTips().size();
        click(target);
        ASSERT_EQ(managers::StageManager::tipLayer()->floatTips().size(), before + 1);
        EXPECT_EQ(managers::StageManager::tipLayer()->floatTips().back()->text(), controller::ShopController::TOP_UP_CLOSED);
    }
    EXPECT_EQ(fake().takeWritten(), Bytes{});
}

}  // namespace
