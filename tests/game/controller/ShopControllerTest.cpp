// The shop controller on a fake game connection: its price formulas, the star refill, the diamond
// purchases written byte by byte, the success tip, the counters, the channel payment chain by
// build and the in-app product store on iOS.
#include <gtest/gtest.h>

#include "controller/ArmyController.h"
#include "controller/CardBattleController.h"
#include "controller/ShopController.h"
#include "enum/CostDiamondEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/ControllerManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/config/shop/ShopVo.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/AppStoreStandIn.h"
#include "platform/services/ChannelSdkStandIn.h"
#include "platform/services/Services.h"
#include "protocol/shop/BillMessage.h"
#include "support/HeroFixture.h"
#include "support/RoleState.h"
#include "view/layers/TipLayer.h"

using controller::ShopController;
using model::global::GameConst;
using rt::services::Services;
using testsupport::Bytes;
using testsupport::concat;
using testsupport::gamePacket;

namespace {

// Only row 1 passes a product, and that is the single ID the iOS test expects to be asked for. The
// name keeps its {amount} placeholder, which is filled on the way to the payment call: 60 becomes
// 60钻石.
std::shared_ptr<model::config::shop::ShopVo> marketRow(int32_t id, int32_t type, int32_t amount, double price,
                                                       const std::string& product = "") {
    auto r = std::make_shared<model::config::shop::ShopVo>();
    r->id = id;
    r->resourceType = type;
    r->amount = amount;
    r->price = price;
    r->product = product;
    r->platform = 0xFFFFFFFFu;
    r->name = "{amount}钻石";
    return r;
}

// A text missing from the table comes back as "?" instead of stopping the test.
std::string internal(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or("?"); }

// The shop is a singleton that depends on static build settings, so the tests choose a build
// before they fetch it.
class ShopControllerTest : public testsupport::HeroDataTest {
protected:
    void SetUp() override {
        HeroDataTest::SetUp();
        // Market rows: 1 a package of 60 diamonds for 6 yuan, 2 a food offer; row 4 at position 3.
        config->shopData.put(0, marketRow(1, 1, 60, 6, "velmarch.diamond.60"));
        config->shopData.put(1, marketRow(2, 2, 10000, 0));
        config->shopData.put(2, marketRow(3, 1, 300, 30.5));
        // Keys start at 0 and IDs at 1, so a lookup by key instead of ID would show: goods 4 lies
        // under key 3, and there is no key 4.
        config->shopData.put(3, marketRow(4, 1, 60, 6));
        stage = rt::Stage::create(1136, 640);
        // The helpers take a window with a stage as open and one without as closed, and clicks
        // travel through this same stage, so the tip layer must be attached to it.
        stage->addChild(managers::StageManager::tipLayer());
        input = std::make_unique<rt::InputManager>(stage);
    }
    void TearDown() override {
        // The input manager was built on the stage, so it is released first.
        input.reset();
        stage.reset();
        HeroDataTest::TearDown();
    }
    // The shop of a build, connected.
    ShopController* shopOf(int channel, const char* system = GameConst::ANDROID) {
        // Both statics are set before getInstance, because a first call creates the controller for
        // the build it finds.
        GameConst::operationPlatform = channel;
        GameConst::system = system;
        auto* shop = ShopController::getInstance();
        if (!sm().connected()) open(false);
        // takeWritten empties the buffer, so what connecting wrote cannot mix with the bytes a
        // test checks.
        fake().takeWritten();
        return shop;
    }
    // Presses and releases at the centre of the OK button. A failed ASSERT leaves this helper
    // only, and the calling test runs on.
    void clickYes() {
        auto confirm = managers::StageManager::tipLayer()->confirmWin();
        ASSERT_TRUE(confirm && confirm->stage()) << "a confirmation is open";
        const rt::Rect b = confirm->pbOK->getBounds(nullptr);
        input->pointerDown(0, b.x + b.width / 2, b.y + b.height / 2);
        input->pointerUp(0, b.x + b.width / 2, b.y + b.height / 2);
    }
    // The newest tip is the last in the list. With no tips at all the result is an empty text and
    // colour 0.
    std::pair<std::string, uint32_t> lastTip() const {
        const auto& tips = managers::StageManager::tipLayer()->floatTips();
        if (tips.empty()) return {"", 0};
        return {tips.back()->text(), tips.back()->color()};
    }
    // A window object can exist while off the stage. It counts as closed, so its old text is not
    // reported.
    std::string tipWinText() const {
        auto win = managers::StageManager::tipLayer()->tipWin();
        return win && win->stage() ? win->content() : "";
    }
    rt::services::CallRecord& analytics() {
        return static_cast<rt::services::AnalyticsStandIn&>(Services::analytics()).record();
    }

    rt::StagePtr stage;
    std::unique_ptr<rt::InputManager> input;
};

TEST_F(ShopControllerTest, PriceFormulasAndThePhysicalPowerTable) {
    struct Case {
        int32_t in, out;
    };
    // 60 and 61 stand on either side of the first step up, and zero or negative time still costs
    // 1.
    for (auto c : {Case{0, 1}, Case{60, 1}, Case{61, 2}, Case{3600, 26}, Case{86400, 336}, Case{-5, 1}})
        EXPECT_EQ(ShopController::getTimePrice(c.in), c.out) << "time " << c.in;
    // Here the first step lies between 140 and 141, with the same minimum of 1.
    for (auto c : {Case{0, 1}, Case{100, 1}, Case{140, 1}, Case{141, 2}, Case{1000, 6}, Case{10000, 26},
                   Case{100000, 120}, Case{-7, 1}})
        EXPECT_EQ(ShopController::getResourcePrice(c.in), c.out) << "resource " << c.in;
    // Only a count of exactly 1 gets the price of 50; 10 is the last at 100 and 11 the first at
    // 150. Since the counter arrives as a signed byte, 127 is its top value and -1 is what a 0xFF
    // reply gives.
    for (auto c : {Case{0, 100}, Case{1, 50}, Case{2, 100}, Case{10, 100}, Case{11, 150}, Case{127, 150}, Case{-1, 100}})
        EXPECT_EQ(enums::CostDiamondEnum::getPhysicalPowerCost(c.in), c.out) << "power " << c.in;
    EXPECT_EQ(enums::CostDiamondEnum::FIRST_BUY_PHYSICAL_POWER, 1);
    EXPECT_EQ(enums::CostDiamondEnum::TENTH_BUY_PHYSICAL_POWER, 10);
}

TEST_F(ShopControllerTest, BothCountersFollowTheirRepliesAsSignedBytes) {
    shopOf(GameConst::APP_STORE);
    // Three packets arrive in one delivery and must be split. The second 119 replaces the 5 of the
    // first: 0xFF is 255 - 256 = -1, while 118 sets the other counter.
    fake().receive(concat({gamePacket(119, {0x05}), gamePacket(118, {0x02}), gamePacket(119, {0xFF})}));
    EXPECT_EQ(ShopController::buyStarLevelTimes, -1);
    EXPECT_EQ(ShopController::buyPowerTimes, 2);
    EXPECT_TRUE(sm().connected());
}

TEST_F(ShopControllerTest, ADifferentRolesCountersStartAgainAndTheSameRoleKeepsThem) {
    shopOf(GameConst::APP_STORE);
    auto* login = model::login::LoginDataCache::getInstance();
    login->roleID = 1001;
    fake().receive(concat({gamePacket(118, {0x04}), gamePacket(119, {0x02})}));
    // Setting the same ID again must not count as a change of role, so the 4 survives the next
    // reply.
    login->roleID = 1001;
    fake().receive(gamePacket(119, {0x03}));
    EXPECT_EQ(ShopController::buyPowerTimes, 4) << "the same role";
    login->roleID = 1002;
    // Only the star reply arrives for role 1002, yet the power count falls from 4 to 0. Both
    // counters are reset before the new value is stored, or the star count would not end at 1.
    fake().receive(gamePacket(119, {0x01}));
    EXPECT_EQ(ShopController::buyPowerTimes, 0);
    EXPECT_EQ(ShopController::buyStarLevelTimes, 1);
}

TEST_F(ShopControllerTest, StarRefillStopsWhenFullAndConfirmsTwoDiamondsAStar) {
    auto* shop = shopOf(GameConst::APP_STORE);
    testsupport::role::setMaxStar(4);
    testsupport::role::setStar(4);
    shop->buyStar();
    EXPECT_EQ(lastTip().first, internal(enums::InternalLanguageEnum::STAR_IS_FULL));
    // The confirmation object exists even when it was not shown, so the check is on its stage.
    EXPECT_FALSE(managers::StageManager::tipLayer()->confirmWin()->stage());
    EXPECT_TRUE(fake().takeWritten().empty());

    // Three stars are missing from four, at two diamonds each: (4 - 1) x 2 = 6.
    testsupport::role::setStar(1);
    shop->buyStar();
    const std::string asked = managers::StageManager::tipLayer()->confirmWin()->content();
    EXPECT_EQ(asked, managers::LanguageManager::fill(internal(enums::InternalLanguageEnum::BUY_STAR_CONFIRM),
                                                     {{"diamond", "6"}}));
    // If the text were missing, both sides above would be the same "?" and match; looking for the
    // digit rules that out.
    EXPECT_NE(asked.find('6'), std::string::npos);
    EXPECT_TRUE(fake().takeWritten().empty()) << "nothing before the answer";
    clickYes();
    // The request has no body. The number 105 means this only when sent; when received it is one
    // channel's bill reply.
    EXPECT_EQ(fake().takeWritten(), gamePacket(105));
}

TEST_F(ShopControllerTest, PurchasesAreFiveByteBodiesAfterTheirReport) {
    auto* shop = shopOf(GameConst::APP_STORE);
    analytics().clear();
    shop->buyProduct(*config->getShopItemByID(2));
    shop->buyEquip(1350);
    shop->buyEquip(0x01020304);
    // The first byte is 0 for a Market row and 1 for equipment, followed by the ID as four bytes,
    // lowest first: 1350 is 0x0546, sent as 46 05 00 00.
    EXPECT_EQ(fake().takeWritten(), concat({gamePacket(54, {0x00, 0x02, 0x00, 0x00, 0x00}),
                                            gamePacket(54, {0x01, 0x46, 0x05, 0x00, 0x00}),
                                            gamePacket(54, {0x01, 0x04, 0x03, 0x02, 0x01})}));
    ASSERT_EQ(analytics().callsOf("event").size(), 3u);
    EXPECT_EQ(analytics().callsOf("event")[0].args[0], "shop_buy_resource");

    // A diamond package: the closed top-up tip and no byte, no report.
    analytics().clear();
    shop->buyProduct(*config->getShopItemByID(1));
    EXPECT_TRUE(fake().takeWritten().empty());
    EXPECT_TRUE(analytics().callsOf("event").empty());
    EXPECT_EQ(lastTip().first, ShopController::TOP_UP_CLOSED);
    EXPECT_EQ(lastTip().second, view::layers::TipLayer::DEFAULT_TIP_COLOR);

    // The success tip belongs to the server's reply 81, not to the sending of a purchase.
    fake().receive(gamePacket(81));
    EXPECT_EQ(lastTip(), (std::pair<std::string, uint32_t>{internal(enums::InternalLanguageEnum::BUY_SUCCESS), 0x00FF00}));
}

// Per build: the exchange command (0 = none), the bill reply bound, whether a pay result is bound.
struct ChannelCase {
    int channel;
    uint8_t request;
    uint8_t bill;
    // Kept apart from the bill command because KUAIYONG binds a pay result but no bill.
    bool payResult;
};

class ShopChannelTest : public ShopControllerTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ShopChannelTest, TheExchangeRequestAndBillRepliesFollowTheBuildsChannel) {
    const ChannelCase c = GetParam();
    // Numbers are lowest byte first: 1 and 2 in four bytes each, 3 in two, then goods ID 4 in one.
    // These make up the bill text below; the final 7 does not appear in it.
    const Bytes billBody = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 4, 7};
    const std::string bill = "0000000001000000000200003004";
    auto sdk = std::make_shared<rt::services::ChannelSdkStandIn>();
    Services::install(std::shared_ptr<rt::services::ChannelSdk>(sdk));
    for (const char* field : {"appId", "appKey", "cpId", "appSecret", "productId", "payNotifyUrl"})
        for (const char* ch : {"uc", "anzhi", "kuaiyong", "lengjing"})
            app().settings().set(std::string("channel.") + ch + "." + field, std::string(ch) + "-" + field + "-value");
    // The channel controllers start their SDKs on their own build and Android only.
    GameConst::system = GameConst::ANDROID;
    GameConst::operationPlatform = c.channel;
    managers::ControllerManager::initSDK();
    managers::ControllerManager::init();
    auto* shop = shopOf(c.channel);
    // Drops the calls made while starting up, so that the records hold only what the exchange and
    // the bills cause.
    sdk->record().clear();
    analytics().clear();

    shop->sendShopExchange(4);
    EXPECT_EQ(fake().takeWritten(), c.request ? gamePacket(c.request, {0x00, 0x04, 0x00, 0x00, 0x00}) : Bytes{});

    // A bill for a goods id without a Market row is ignored; one for row 4 starts the payment.
    for (uint8_t command : {uint8_t{86}, uint8_t{96}, uint8_t{105}}) {
        // Byte 10 is the goods ID, and 9 has no row. Every build receives all three commands, so
        // one listening to a wrong command would show a payment too many.
        Bytes none = billBody;
        none[10] = 9;
        fake().receive(concat({gamePacket(command, none), gamePacket(command, billBody)}));
    }
    const auto pays = sdk->record().callsOf("pay");
    ASSERT_EQ(pays.size(), c.bill ? 1u : 0u);
    // This channel is given the price in hundredths, 6 x 100 = 600, and reports no charge request;
    // the 96 channel gets plain 6 and does report one.
    if (c.bill == 105) {
        EXPECT_EQ(pays[0].args, (std::vector<std::string>{"600", "60钻石", "1", bill, "<set>"}));
        EXPECT_TRUE(analytics().callsOf("currencyChargeRequest").empty());
    } else if (c.bill == 96) {
        EXPECT_EQ(pays[0].args[0], bill);
        EXPECT_EQ(pays[0].args[1], "6");
    }
    if (c.bill == 86 || c.bill == 96) {
        ASSERT_EQ(analytics().callsOf("currencyChargeRequest").size(), 1u);
        EXPECT_EQ(analytics().callsOf("currencyChargeRequest")[0].args[0], bill);
    }

    // A failed pay result is one byte: what follows in its packet is skipped and the next packet
    // is read as usual.
    fake().receive(concat({gamePacket(95, {0x00, 0x01, 0x02}), gamePacket(118, {0x03})}));
    EXPECT_EQ(ShopController::buyPowerTimes, 3);
    // Builds without a pay result pass over packet 95 and still read the 118 behind it, so the
    // count of 3 holds in all six cases.
    EXPECT_EQ(tipWinText(), c.payResult ? internal(enums::InternalLanguageEnum::PAY_FAILED) : "");
    managers::StageManager::tipLayer()->removeTipWin();
    // After the success byte the fields follow the bill's layout, so the last byte is the goods
    // ID. Row 1 gives the 60 in the tip, and two replies leave one recorded success.
    fake().receive(concat({gamePacket(95, {0x01, 1, 0, 0, 0, 2, 0, 0, 0, 9, 0, 9}),  // no row 9: ignored
                           gamePacket(95, {0x01, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 1})}));
    EXPECT_EQ(tipWinText(), c.payResult ? "您成功购买了60颗钻石。" : "");
    EXPECT_EQ(analytics().callsOf("currencyChargeSuccess").size(), c.payResult ? 1u : 0u);
    EXPECT_TRUE(sm().connected());
}

// The 119 that LENGJING sends is its exchange request; received, 119 is the star counter's reply.
INSTANTIATE_TEST_SUITE_P(ShopBuilds, ShopChannelTest,
                         ::testing::Values(ChannelCase{GameConst::APP_STORE, 0, 0, false},
                                           ChannelCase{GameConst::PLATFORM_UC, 104, 86, true},
                                           ChannelCase{GameConst::PLATFORM_360, 0, 0, false},
                                           ChannelCase{GameConst::PLATFORM_ANZHI, 112, 96, true},
                                           ChannelCase{GameConst::KUAIYONG, 0, 0, true},
                                           ChannelCase{GameConst::LENGJING, 119, 105, true}));

TEST_F(ShopControllerTest, BillTextsArePaddedAndLongNumbersKeptWhole) {
    // The four numbers are padded with zeros to 10, 10, 5 and 3 digits, 28 in all.
    EXPECT_EQ(protocol::shop::BillMessage::billOf(1, 2, 3, 4), "0000000001000000000200003004");
    EXPECT_EQ(protocol::shop::BillMessage::billOf(1, 2, 3, 4).size(), 28u);
    EXPECT_EQ(protocol::shop::BillMessage::billOf(4294967295u, 0, 65535, 127), "4294967295000000000065535127");
    // 1234 is wider than its three digits and is not cut, so this text has 25 + 4 = 29 characters.
    EXPECT_EQ(protocol::shop::BillMessage::billOf(0, 0, 0, 1234), std::string(25, '0') + "1234");
}

// The flags start as the opposite of what the test expects, so both checks fail if the product
// list is never asked for.
class AppStoreProbe : public rt::services::AppStoreStandIn {
public:
    // Which of the neighbours in the creation order existed when the product list was asked for.
    bool cardBattleBefore = false, armyBefore = true;
    void requestProducts(const std::vector<std::string>& ids) override {
        cardBattleBefore = controller::CardBattleController::hasInstance();
        armyBefore = controller::ArmyController::hasInstance();
        // The base call still has to run, since it records the request and supplies the answer.
        AppStoreStandIn::requestProducts(ids);
    }
};

TEST_F(ShopControllerTest, OnIOSTheProductStoreIsAskedInTheShopsPlaceOfTheCreationOrder) {
    auto store = std::make_shared<AppStoreProbe>();
    // No step below waits for the store, so its answer must be there by the time init returns.
    store->setImmediateAnswers(true);
    store->products["velmarch.diamond.60"] = {"60", "sixty", "6.00"};
    // The store is installed before init, because the shop asks for its products while the
    // controllers are being created.
    Services::install(std::shared_ptr<rt::services::AppStore>(store));
    GameConst::system = GameConst::IOS;
    GameConst::operationPlatform = GameConst::APP_STORE;
    managers::ControllerManager::init();
    EXPECT_TRUE(store->cardBattleBefore) << "the 7th controller comes first";
    EXPECT_FALSE(store->armyBefore) << "the 9th after";

    auto* shop = ShopController::getInstance();
    EXPECT_TRUE(shop->isAvailable());
    ASSERT_EQ(store->record().callsOf("requestProducts").size(), 1u);
    EXPECT_EQ(store->record().callsOf("requestProducts")[0].args, (std::vector<std::string>{"velmarch.diamond.60"}));
    EXPECT_EQ(shop->allProductIDs(), (std::vector<std::string>{"velmarch.diamond.60"}));
    EXPECT_EQ(shop->allProducts()[0].price, "6.00");

    // Cancelled and failed purchases are finished; a purchased one is left open.
    for (const char* state : {"purchased", "cancelled", "failed"}) {
        store->purchaseState = state;
        store->purchase("velmarch.diamond.60", 1);
    }
    // The purchases are numbered in loop order: 1 was purchased and stays unfinished, 2 was
    // cancelled and 3 failed.
    EXPECT_EQ(store->record().callsOf("finishTransaction"),
              (std::vector<rt::services::Call>{{"finishTransaction", {"standin-tx-2"}},
                                               {"finishTransaction", {"standin-tx-3"}}}));
    EXPECT_EQ(store->unfinished().size(), 1u);
    open(false);
    EXPECT_TRUE(fake().takeWritten().empty()) << "nothing reaches the game server";
}

TEST_F(ShopControllerTest, OutsideIOSOrWithoutAStoreNothingIsAsked) {
    // Each pair breaks just one of the two conditions: a supported store off iOS, then iOS with an
    // unsupported store.
    for (auto [system, supported] : {std::pair{GameConst::ANDROID, true}, std::pair{GameConst::IOS, false}}) {
        auto store = std::make_shared<rt::services::AppStoreStandIn>();
        store->isSupported = supported;
        Services::install(std::shared_ptr<rt::services::AppStore>(store));
        // Without the reset the second pass would get the controller made in the first, which
        // never met the new store.
        ShopController::resetForTests();
        GameConst::system = system;
        EXPECT_FALSE(ShopController::getInstance()->isAvailable());
        EXPECT_TRUE(store->record().callsOf("requestProducts").empty()) << system;
    }
}

}  // namespace
