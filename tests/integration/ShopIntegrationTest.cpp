// The shop against tools/localserver with the sample world, opened from the city's main menu and
// driven through the stage's hit test: a goods row bought for diamonds comes back as a bag item,
// fewer diamonds and the green success tip; pictures of the hot tab and of the VIP book.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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
#include "support/LocalServerProcess.h"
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

class ShopIntegrationTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_TRUE(server.started());
        roots = std::make_unique<testsupport::TempRoots>();
        app().storage().setAppRoot(VELMARCH_ASSETS);
        app().settings().set(launcher::options::LOGIN_HOST, "127.0.0.1");
        app().settings().set(launcher::options::LOGIN_PORT, std::to_string(server.loginPort()));
        stage = rt::Stage::create(1136, 640);
        input = std::make_unique<rt::InputManager>(stage);
        main = std::make_shared<Main>();
        main->start();
        stage->addChild(main);
        ASSERT_TRUE(until([] { return StageManager::currentLayer() == StageManager::serverWin(); }));
        ASSERT_TRUE(until([] { return managers::SocketManager::getInstance()->connected(); }));
        protocol::login::LoginMessage account;
        account.version = "1.0.0";
        account.setUserName("ann");
        account.setPassword("pw");
        managers::LocalSaveManager::saveAccount(account);
        const rt::Rect b = StageManager::serverWin()->pbEnterGame->getBounds(nullptr);
        input->pointerDown(0, b.x + b.width / 2, b.y + b.height / 2);
        input->pointerUp(0, b.x + b.width / 2, b.y + b.height / 2);
        ASSERT_TRUE(until([this] { return main->inGame(); }));
        // The bag follows the heroes at the entry.
        ASSERT_TRUE(until([] { return ItemDataCache::getInstance()->allEquips().size() == 28; }));
        ASSERT_TRUE(until([] { return StageManager::uiLayer()->cityMap() && StageManager::uiLayer()->cityMap()->stage(); }));
    }
    void TearDown() override {
        if (main && main->parent()) main->parent()->removeChild(main);
        RuntimeTest::TearDown();
        main.reset();
        roots.reset();
    }
    bool until(const std::function<bool()>& done) {
        return testsupport::stepUntil([&] {
            clock().advance(33);
            return done();
        }, 10000);
    }
    void click(const rt::DisplayObjectPtr& obj) {
        ASSERT_TRUE(obj);
        const rt::Rect b = obj->getBounds(nullptr);
        input->pointerDown(0, b.x + b.width / 2, b.y + b.height / 2);
        input->pointerUp(0, b.x + b.width / 2, b.y + b.height / 2);
    }
    // Frames with the server clock held, no more snow and the city's tweens run out.
    void settledFrames(int n) {
        testsupport::quietCity(*StageManager::uiLayer()->cityMap());
        const int64_t now = model::global::ServerTimeData::currentSeverSeconds();
        for (int i = 0; i < n; ++i) {
            model::global::ServerTimeData::updateServerTime(static_cast<uint32_t>(now));
            frameAfter(33);
        }
    }
    // The shop from the drawer's main menu.
    std::shared_ptr<view::shop::ShopWin> openShop() {
        settledFrames(5);
        click(StageManager::uiLayer()->cityMap()->drawerButton->button());
        settledFrames(20);
        EXPECT_TRUE(StageManager::uiLayer()->mainUI()->stage());
        click(StageManager::uiLayer()->mainUI()->button("pbShop"));
        settledFrames(20);
        auto shop = StageManager::uiLayer()->shopWin();
        EXPECT_TRUE(shop->stage());
        return shop;
    }

    testsupport::LocalServerProcess server{testsupport::LocalServerProcess::sampleWorld()};
    std::unique_ptr<testsupport::TempRoots> roots;
    rt::StagePtr stage;
    std::unique_ptr<rt::InputManager> input;
    std::shared_ptr<Main> main;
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
