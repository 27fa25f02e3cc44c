// Training, research and quick finish on the fake wire: what the player is asked, where the
// answers lead (clicked through the stage's hit test) and the bytes that go out.
#include <gtest/gtest.h>

#include "controller/ShopController.h"
#include "controller/UnitController.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "model/unit/UnitDataCache.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/Services.h"
#include "support/RoleState.h"
#include "support/HeroFixture.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"

using testsupport::Bytes;
using testsupport::gamePacket;

namespace {

// Drives the unit controller with a real stage and pointer input, so a confirmation counts only if
// its button can be hit where it is drawn.
class UnitControllerTest : public testsupport::HeroDataTest {
protected:
    // The stage comes first because both the stage manager and the input manager are built on it.
    // The last two lines discard what opening the connection and the setup left in the wire and
    // analytics records.
    void SetUp() override {
        HeroDataTest::SetUp();
        stage = rt::Stage::create(1136, 640);
        managers::StageManager::init(stage);
        input = std::make_unique<rt::InputManager>(stage);
        units = controller::UnitController::getInstance();
        role = model::role::RoleDataCache::getInstance();
        open();
        fake().takeWritten();
        analytics().record().clear();
    }
    // The input manager was built on the stage, so it is released before the stage, and both go
    // before the base fixture is torn down.
    void TearDown() override {
        input.reset();
        stage.reset();
        HeroDataTest::TearDown();
    }
    rt::services::AnalyticsStandIn& analytics() {
        return static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics());
    }
    std::shared_ptr<view::layers::TipLayer> tips() { return managers::StageManager::tipLayer(); }
    // The window object outlives its display, so being shown means having a parent.
    bool confirmShown() { return tips()->confirmWin()->parent() != nullptr; }
    // Gives an empty string while the window is hidden, so the text of an earlier question cannot
    // pass for a new one.
    std::string confirmText() { return confirmShown() ? tips()->confirmWin()->content() : std::string(); }
    // Presses and releases at the middle of the OK button's bounds instead of calling a handler.
    // The window must be on the stage for this to work.
    void clickOK() {
        rt::Rect b = tips()->confirmWin()->pbOK->getBounds(nullptr);
        input->pointerDown(0, b.x + b.width / 2, b.y + b.height / 2);
        input->pointerUp(0, b.x + b.width / 2, b.y + b.height / 2);
    }
    bool shopOpen() {
        auto layer = managers::StageManager::uiLayer();
        return layer->currentOpenedWin() == layer->shopWin();
    }
    // Puts the building at position 8 with the given level. A later call with another level
    // updates the same place, which the tests use to raise it from 3 to 4.
    void scienceCentre(int32_t level) {
        auto centre = std::make_shared<protocol::city::BuildingMessage>();
        centre->id = 5;
        centre->level = level;
        centre->position = 8;
        model::city::CityDataCache::getInstance()->updateBuildingInfo(centre);
    }
    // Takes the bytes away as it returns them, so every call covers the time since the one before.
    // fake().written() looks at them without taking them.
    Bytes sent() { return fake().takeWritten(); }

    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::InputManager> input;
    // The two raw pointers refer to shared instances that the fixture does not own.
    controller::UnitController* units = nullptr;
    model::role::RoleDataCache* role = nullptr;
};

// Shortage of gold is asked about first even if food is short too. Either question leads to the
// shop and sends nothing.
TEST_F(UnitControllerTest, TrainingChecksGoldBeforeFood) {
    // Unit 11 costs 10 gold and 5 food a soldier.
    const struct {
        int32_t gold, food;
        const char* asked;
    } rows[] = {
        {199, 99, "金币不足。"},
        {199, 100, "金币不足。"},
        {200, 99, "食物不足。"},
    };
    // 20 soldiers cost 200 gold and 100 food. The first row lacks both and names gold, the second
    // lacks 1 gold, the third lacks 1 food.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.asked);
        testsupport::role::setGoldCoins(r.gold);
        testsupport::role::setFood(r.food);
        units->trainUnit(3, 11, 20);
        EXPECT_EQ(confirmText(), r.asked);
        EXPECT_FALSE(shopOpen());
        clickOK();
        EXPECT_TRUE(shopOpen());
        EXPECT_TRUE(sent().empty());
        // Closes the shop again, since the next row expects it shut until OK is clicked.
        managers::StageManager::uiLayer()->close(managers::StageManager::uiLayer()->shopWin());
    }

    // Exactly the cost is enough.
    testsupport::role::setGoldCoins(200);
    testsupport::role::setFood(100);
    // Unit id 0, a count of 0, a negative count and the unknown unit 99 are all refused without a
    // question, although the resources are there.
    for (auto [id, count] : {std::pair{0, 5}, std::pair{11, 0}, std::pair{11, -3}, std::pair{99, 5}}) units->trainUnit(3, id, count);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(confirmShown());
    units->trainUnit(3, 11, 20);
    // Command 0x16 with a length of 14: the 3 passed first, then the unit id 11 and the count 20
    // as four bytes each, and a closing zero.
    EXPECT_EQ(sent(), (Bytes{0x16, 0x00, 0x0E, 0x00, 0x03, 0x0B, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00}));
    // The first recorded event is this one, so the refused attempts before it reported nothing.
    EXPECT_EQ(analytics().record().callsOf("event").at(0).args.at(0), "train_unit");
}

// Follows one request through its three outcomes: buy the shortage with diamonds, go to the shop,
// or send at once. The return value is true in each of them, so it does not tell that anything was
// sent; `done` does.
TEST_F(UnitControllerTest, ResearchShortOfResources) {
    scienceCentre(2);
    // Row 12 costs 1000 gold and 500 food: 500 gold and 300 food are missing, priced 5.
    testsupport::role::setGoldCoins(500);
    testsupport::role::setFood(200);
    // Exactly the price for the 800 resources in short supply.
    testsupport::role::setDiamond(5);
    Bytes sentBeforeDone;
    int done = 0;
    EXPECT_TRUE(units->requestResearch(11, [&] {
        ++done;
        // Copies the bytes without taking them, which fixes what was already on the wire when
        // `done` ran.
        sentBeforeDone = fake().written();
    }));
    EXPECT_EQ(confirmText(), "您还缺少500金币和300食物，花费5钻石立刻购买？");
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(fake().written().empty());
    clickOK();
    // The final 1 allows the server to buy the shortage with diamonds; the request that lacks
    // nothing ends in 0.
    const Bytes autoBuy = {0x1C, 0x00, 0x09, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x01};
    EXPECT_EQ(sentBeforeDone, autoBuy) << "done runs once the request is sent";
    EXPECT_EQ(done, 1);
    sent();

    // Too few diamonds for the price: the shop instead, nothing sent, done not called.
    testsupport::role::setDiamond(2);
    // With food at 500 only gold is short, so the question names gold alone and the price falls to
    // 3, one more than the 2 diamonds held.
    testsupport::role::setFood(500);
    EXPECT_TRUE(units->requestResearch(11, [&] { ++done; }));
    EXPECT_EQ(confirmText(), "购买500金币需要花费3钻石，前往商店购买吗？");
    clickOK();
    EXPECT_TRUE(shopOpen());
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(done, 1);

    // Nothing missing: sent at once without auto-buy.
    testsupport::role::setGoldCoins(1000);
    EXPECT_TRUE(units->requestResearch(11, [&] { ++done; }));
    EXPECT_EQ(sent(), (Bytes{0x1C, 0x00, 0x09, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(analytics().record().callsOf("event").empty()) << "research reports no event";
}

// Resources are plentiful throughout, so each refusal comes from the level rules. Here false means
// that nothing was asked or sent.
TEST_F(UnitControllerTest, ResearchRefusedAtOnce) {
    testsupport::role::setGoldCoins(100000);
    testsupport::role::setFood(100000);
    // Top level: false, nothing shown.
    EXPECT_FALSE(units->requestResearch(13));
    EXPECT_FALSE(confirmShown());
    EXPECT_TRUE(tips()->floatTips().empty());
    // No science centre, then one too low: the tip names the level row 13 needs.
    EXPECT_FALSE(units->requestResearch(12));
    ASSERT_EQ(tips()->floatTips().size(), 1u);
    EXPECT_EQ(tips()->floatTips().back()->text(), "需要科技中心Lv4");
    // Level 3 is still one short of the 4 that row 13 asks for; level 4 itself is enough.
    scienceCentre(3);
    EXPECT_FALSE(units->requestResearch(12));
    EXPECT_TRUE(sent().empty());
    scienceCentre(4);
    EXPECT_TRUE(units->requestResearch(12));
    EXPECT_EQ(sent().size(), 9u);
}

// The price follows the seconds left on the server clock, not the full duration.
TEST_F(UnitControllerTest, QuickFinishPricesTheTimeLeft) {
    EXPECT_FALSE(units->quickFinishResearch()) << "no research runs";
    // Research of 11 -> 12 (600 s) started at server second 10000; 60 s have passed.
    fake().receive(gamePacket(14, {0x03, 0x00, 0x10, 0x27, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x00}));
    // 600 - 60 leaves 540 seconds, which cost 6 diamonds, exactly what the role holds next.
    model::global::ServerTimeData::updateServerTime(10060);
    testsupport::role::setDiamond(6);
    EXPECT_TRUE(units->quickFinishResearch());
    EXPECT_EQ(confirmText(), "您想用6钻石立刻完成吗？");
    clickOK();
    // The command has no payload, so its length is the 4 header bytes.
    EXPECT_EQ(sent(), (Bytes{0x44, 0x00, 0x04, 0x00}));
    EXPECT_EQ(analytics().record().callsOf("event").at(0).args.at(0), "quick_finish_research");

    // The research still runs, because no reply has ended it, and one diamond too few turns the
    // same question into an offer to visit the shop.
    testsupport::role::setDiamond(5);
    EXPECT_TRUE(units->quickFinishResearch());
    EXPECT_EQ(confirmText(), "立刻完成需要6钻石，您的钻石不足，前往商店购买吗？");
    clickOK();
    EXPECT_TRUE(shopOpen());
    EXPECT_TRUE(sent().empty());

    // Just up: false and nothing shown.
    model::global::ServerTimeData::updateServerTime(10600);
    // 10000 + 600 is reached, so no time is left to pay for.
    EXPECT_FALSE(units->quickFinishResearch());
    EXPECT_FALSE(confirmShown());
}

// Both prices have a floor of 1, which also covers zero and negative input.
TEST_F(UnitControllerTest, ShopPrices) {
    using controller::ShopController;
    const struct {
        int32_t amount, resource, seconds, time;
    } rows[] = {
        {0, 1, 0, 1}, {1, 1, 1, 1}, {800, 5, 540, 6}, {100000, 120, 3600, 26}, {-50, 1, -60, 1},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(ShopController::getResourcePrice(r.amount), r.resource) << r.amount;
        EXPECT_EQ(ShopController::getTimePrice(r.seconds), r.time) << r.seconds;
    }
}

}  // namespace
