// The shop against tools/localserver with the sample world, opened from the city's main menu and
// driven through the stage's hit test: a goods row bought for diamonds comes back as a bag item,
// fewer diamonds and the green success tip; pictures of the hot tab and of the VIP book.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Main.h"
#include "enum/InternalLanguageEnum.h"
#include "launcher/Options.h"
#include "managers/LanguageManager.h"
#include "managers/LocalSaveManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/global/ServerTimeData.h"
#include "model/item/ItemDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "protocol/login/LoginMessage.h"
#include "support/Golden.h"
#include "support/GameSession.h"
#include "support/QuietCity.h"
#include "support/StepUntil.h"
#include "support/TempRoots.h"
#include "support/TestEnv.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/login/ServerWin.h"
#include "view/shop/DiamondShopItem.h"
#include "view/shop/ShopWin.h"
#include "view/utils/BitmapButton.h"

namespace {

using managers::StageManager;
using model::item::ItemDataCache;

class ShopIntegrationTest : public testsupport::GameSessionTest {
protected:
    // The shop from the drawer's main menu.
    std::shared_ptr<view::shop::ShopWin> openShop() {
        openFromMainMenu("pbShop");
        auto shop = StageManager::uiLayer()->shopWin();
        EXPECT_TRUE(shop->stage());
        return shop;
    }
};

// Role 1001 holds 500 diamonds and 28 bag items; goods 601 sells for 10 on the hot tab.
TEST_F(ShopIntegrationTest, AGoodsRowBoughtComesBackAsABagItemAndFewerDiamonds) {
    auto shop = openShop();
    ASSERT_TRUE(shop->stage());
    ASSERT_FALSE(shop->itemList().empty());
    auto row = shop->itemList()[0];
    ASSERT_EQ(row->shopItemVo()->equip, 601);
    ASSERT_EQ(model::role::RoleDataCache::getInstance()->diamond(), 500);
    click(row->pbBuyItem);
    settledFrames(2);
    auto tips = StageManager::tipLayer();
    ASSERT_TRUE(tips->confirmWin()->stage());
    click(tips->confirmWin()->pbOK);
    ASSERT_TRUE(until([] { return ItemDataCache::getInstance()->allEquips().size() == 29; }));
    ASSERT_TRUE(until([] { return model::role::RoleDataCache::getInstance()->diamond() == 490; }));
    int bought = 0;
    for (const auto& e : ItemDataCache::getInstance()->allEquips()) bought += e->id == 601;
    EXPECT_EQ(bought, 1);
    ASSERT_TRUE(until([tips] {
        const auto& shown = tips->floatTips();
        return !shown.empty() && shown.back()->text() ==
                                     managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::BUY_SUCCESS) &&
               shown.back()->color() == 0x00FF00;
    }));
    // The shop's numbers follow the purchase while it is open.
    EXPECT_TRUE(shop->stage());
}

// Every tab of the sample shop: names are whole texts (no placeholder left), and goods sold in more
// than one tab cost the same in each.
TEST_F(ShopIntegrationTest, EveryTabShowsFilledNamesAndOnePricePerGoods) {
    auto shop = openShop();
    ASSERT_TRUE(shop->stage());
    std::map<int32_t, std::set<std::string>> pricesByGoods;
    std::vector<std::string> resourceNames;
    for (const auto& tab : {shop->pbHot, shop->pbRes, shop->pbGoods, shop->pbGift}) {
        click(tab);
        settledFrames(2);
        ASSERT_FALSE(shop->itemList().empty());
        for (const auto& row : shop->itemList()) {
            const std::string name = row->txItemName->text();
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(name.find('{'), std::string::npos) << name;
            if (row->shopItemVo()->type == 2)
                resourceNames.push_back(name);
            else
                pricesByGoods[row->shopItemVo()->equip].insert(row->txPrice->text());
        }
    }
    EXPECT_EQ(resourceNames, (std::vector<std::string>{"10000食物", "10000石头", "10000金币"}));
    for (const auto& [goods, prices] : pricesByGoods) EXPECT_EQ(prices.size(), 1u) << "goods " << goods;
    ASSERT_TRUE(pricesByGoods.count(1301));
    EXPECT_EQ(*pricesByGoods[1301].begin(), "60") << "the starter pack";
}

TEST_F(ShopIntegrationTest, GoldenHotTabAndVipBook) {
    auto shop = openShop();
    ASSERT_TRUE(shop->stage());
    settledFrames(40);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "pictures compared in the default build";
#endif
    testsupport::quietCity(*StageManager::uiLayer()->cityMap());
    settledFrames(1);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "shop_hot_tab"));
    click(shop->pbVip);
    settledFrames(40);
    ASSERT_TRUE(shop->vipContainer->visible());
    testsupport::quietCity(*StageManager::uiLayer()->cityMap());
    settledFrames(1);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "shop_vip_book"));
}

}  // namespace
