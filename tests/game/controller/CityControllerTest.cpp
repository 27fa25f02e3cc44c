// The city's requests: the checks in their order, the questions, the shop route and the watched
// speed-up question.
#include <gtest/gtest.h>

#include "controller/CityController.h"
#include "controller/ShopController.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "managers/ControllerManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/role/RoleDataCache.h"
#include "protocol/RequestCommand.h"
#include "support/RoleState.h"
#include "support/CityFixture.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"

using controller::CityController;
using controller::ShopController;
using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using model::city::CityDataCache;
using protocol::RequestCommand;
using testsupport::Bytes;
using testsupport::record;

namespace {

// Drives the city's requests and checks the packets, questions and tips that follow. A test sets
// the role's stocks and stores building records, calls CityController, presses a button with
// answer and reads the outgoing commands with sent. A true result does not mean that a packet
// left: a request that is short of coin also returns true after opening the shop question. That is
// why the tests check the result, the windows and the packets separately.
class CityControllerTest : public testsupport::CityTest {
protected:
    CityController& cc() { return *CityController::getInstance(); }
    CityDataCache& city() { return *CityDataCache::getInstance(); }
    model::role::RoleDataCache& role() { return *model::role::RoleDataCache::getInstance(); }
    view::layers::TipLayer& tips() { return *managers::StageManager::tipLayer(); }
    // A window object may exist without being on screen, so it counts as shown only while it has a
    // parent. The null check comes first because tests also ask before any question was opened.
    bool confirmShown() { return tips().confirmWin() && tips().confirmWin()->parent(); }
    bool tipShown() { return tips().tipWin() && tips().tipWin()->parent(); }
    // Presses a real button of the question. It uses confirmWin without a check, so a question
    // must have been opened before.
    void answer(bool yes) {
        click(yes ? tips().confirmWin()->pbOK : tips().confirmWin()->pbCancel);
    }
    std::string confirmText() { return tips().confirmWin()->content(); }
    // Puts the town hall on plot 39, the building that other buildings name as their prerequisite.
    void cityWithTownHall(int level) { city().updateBuildingInfo(record(39, BuildingEnum::TOWN_HALL, 1, level)); }
};

TEST_F(CityControllerTest, IsThirdInTheControllerRegistry) {
    managers::ControllerManager::init();
    EXPECT_EQ(managers::ControllerManager::cityController(), &cc());
}

TEST_F(CityControllerTest, BusyWorkersAreRefusedFirst) {
    testsupport::role::setNumBusyWorkers(1);
    cityWithTownHall(1);
    // The plot also has a second reason for refusal, and that one is silent. The tip shown for
    // requestLevelup therefore proves that the worker check runs first.
    city().updateBuildingInfo(record(5, BuildingEnum::GOLD_MINE, 1, 10));  // top level
    EXPECT_FALSE(cc().requestBuild(5, BuildingEnum::GOLD_MINE));
    EXPECT_TRUE(tipShown());
    // Takes the first tip away, so that the next tipShown speaks for requestLevelup alone.
    tips().removeTipWin();
    EXPECT_FALSE(cc().requestLevelup(5));
    EXPECT_TRUE(tipShown());
    EXPECT_EQ(tips().tipWin()->content(), managers::LanguageManager::getResultCodeTip(64).value_or("?"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(CityControllerTest, SilentRefusalsSendNothingAndShowNothing) {
    // No level row; a prerequisite (town hall 1) not met; the top level; no record.
    EXPECT_FALSE(cc().requestBuild(5, 12));
    EXPECT_FALSE(cc().requestBuild(5, BuildingEnum::GOLD_MINE));
    cityWithTownHall(1);
    city().updateBuildingInfo(record(5, BuildingEnum::GOLD_MINE, 1, 10));
    EXPECT_FALSE(cc().requestLevelup(5));
    EXPECT_FALSE(cc().requestLevelup(6));
    EXPECT_FALSE(confirmShown());
    EXPECT_FALSE(tipShown());
    EXPECT_TRUE(sent().empty());
}

TEST_F(CityControllerTest, CoinShortByOneAsksToGoToTheShop) {
    cityWithTownHall(2);  // a gold mine's level 2 asks for town hall 2
    testsupport::role::setGoldCoins(299);  // a gold mine costs 300 coin and 200 stone
    bool called = false;
    city().updateBuildingInfo(record(5, BuildingEnum::GOLD_MINE, 1, 1));
    // One coin short of the price, the nearest value that must still be refused.
    testsupport::role::setGoldCoins(1199);  // level 2 costs 1200
    // Returns true although nothing is sent: the shop question was opened instead. The callback
    // must stay uncalled, because it belongs to a request that really goes out.
    EXPECT_TRUE(cc().requestLevelup(5, [&] { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(confirmShown());
    EXPECT_TRUE(sent().empty());
    answer(true);
    auto layer = managers::StageManager::uiLayer();
    EXPECT_EQ(layer->currentOpenedWin(), layer->shopWin());
    testsupport::role::setGoldCoins(299);
    EXPECT_TRUE(cc().requestBuild(6, BuildingEnum::GOLD_MINE));
    EXPECT_TRUE(confirmShown());
    EXPECT_TRUE(sent().empty());
}

TEST_F(CityControllerTest, AffordableRequestsGoOutWithACostEqualToTheStock) {
    cityWithTownHall(2);
    // The stock equals the cost exactly, for coin here and for stone below, so a check that
    // demanded more than the cost would fail.
    testsupport::role::setGoldCoins(300);
    testsupport::role::setStone(200);
    EXPECT_TRUE(cc().requestBuild(5, BuildingEnum::GOLD_MINE));
    city().updateBuildingInfo(record(6, BuildingEnum::GOLD_MINE, 1, 1));
    testsupport::role::setGoldCoins(1200);
    testsupport::role::setStone(800);
    bool called = false;
    EXPECT_TRUE(cc().requestLevelup(6, [&] { called = true; }));
    // The callback has already run when requestLevelup returns, without waiting for a reply from
    // the server.
    EXPECT_TRUE(called);
    auto s = sent();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].command, RequestCommand::CMD_C2S_BUILD_BUILDING);
    // The first byte is the plot in both bodies, 5 for the build and 6 for the level-up.
    EXPECT_EQ(s[0].body, (Bytes{5, 7, 0}));
    EXPECT_EQ(s[1].command, RequestCommand::CMD_C2S_BUILD_LEVELUP);
    EXPECT_EQ(s[1].body, (Bytes{6, 0}));
}

TEST(ShopPrices, TimePriceByRemainingSeconds) {
    // Zero seconds still cost 1, and a started minute counts in full: 60 gives 1, 61 gives 2.
    // Longer waits are cheaper per minute, so 600 seconds cost 6 and not 10.
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 1}, {59, 1}, {60, 1}, {61, 2}, {600, 6}, {3600, 26}, {86400, 336}};
    for (auto [seconds, price] : cases) EXPECT_EQ(ShopController::getTimePrice(seconds), price) << seconds;
}

TEST_F(CityControllerTest, RemainingTimeAtBuildSpeed150AndBeforeTheFirstKingRecord) {
    setServerSeconds(1000);
    // 400 seconds were left at time 900 and it is now 1000, so 100 seconds have passed. At speed
    // 150 they count as 150, which leaves 250.
    auto b = record(5, BuildingEnum::GOLD_MINE, BuildingStatusEnum::UPGRADE, 1, 2, 400, 900);
    testsupport::role::setBuildSpeed(150);
    EXPECT_EQ(b->remainTime(), 250);  // 100 s take 150 off
    testsupport::role::setBuildSpeed(0);          // no king record yet: 100
    EXPECT_EQ(b->remainTime(), 300);
    // The fallback to 100 is used only in the calculation, giving 400 - 100 = 300. The stored
    // speed stays 0.
    EXPECT_EQ(role().buildSpeed(), 0);
}

TEST_F(CityControllerTest, SpeedUpPricesTheRemainingWorkAndTheDiamondBound) {
    setServerSeconds(1000);
    // 600 seconds were left at time 1000, which is now, so the full 600 are priced: 6 diamonds,
    // exactly the stock set below.
    city().updateBuildingInfo(record(5, BuildingEnum::GOLD_MINE, BuildingStatusEnum::UPGRADE, 1, 2, 600, 1000));
    testsupport::role::setDiamond(6);
    EXPECT_TRUE(cc().requestSpeedup(5));
    EXPECT_NE(confirmText().find("6"), std::string::npos);
    answer(true);
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, RequestCommand::CMD_C2S_BUILD_ADDSPEED);
    EXPECT_EQ(s[0].body, (Bytes{5}));
    // One diamond too few. The request still returns true, but it opens a different question, and
    // answering yes to that one sends no speed-up.
    testsupport::role::setDiamond(5);
    EXPECT_TRUE(cc().requestSpeedup(5));
    EXPECT_EQ(confirmText(), managers::LanguageManager::fill(managers::LanguageManager::getInternalString(112).value_or(""),
                                                             {{"diamond", "6"}}));
    answer(true);
    // The earlier call of sent() already took the first packet out, so an empty list here speaks
    // for the second answer alone.
    EXPECT_TRUE(sent().empty());
    // Nothing left, not upgrading, no record: refused.
    city().updateBuildingInfo(record(6, BuildingEnum::GOLD_MINE, BuildingStatusEnum::UPGRADE, 1, 2, 0, 1000));
    city().updateBuildingInfo(record(7, BuildingEnum::GOLD_MINE, 1, 1));
    for (int p : {6, 7, 8}) EXPECT_FALSE(cc().requestSpeedup(p)) << p;
}

TEST_F(CityControllerTest, AnIdleRecordForTheWatchedPlotClosesTheSpeedUpQuestion) {
    setServerSeconds(1000);
    city().updateBuildingInfo(record(5, BuildingEnum::GOLD_MINE, BuildingStatusEnum::UPGRADE, 1, 2, 600, 1000));
    // Plot 6 is upgrading too, so its idle record below is a real finish on a plot that is not
    // watched, and the question must survive it.
    city().updateBuildingInfo(record(6, BuildingEnum::GOLD_MINE, BuildingStatusEnum::UPGRADE, 1, 2, 600, 1000));
    ASSERT_TRUE(cc().requestSpeedup(5));
    EXPECT_EQ(cc().watchedPosition(), 5);
    city().updateBuildingInfo(record(6, BuildingEnum::GOLD_MINE, 1, 2));  // another plot
    EXPECT_TRUE(confirmShown());
    city().updateBuildingInfo(record(5, BuildingEnum::GOLD_MINE, 1, 2));
    EXPECT_FALSE(confirmShown());
    // 0 means that no plot is watched. The record alone closes the question, and no packet goes
    // out with it.
    EXPECT_EQ(cc().watchedPosition(), 0);
    EXPECT_TRUE(sent().empty());
    // Closed by an answer, the watch ends too.
    city().updateBuildingInfo(record(6, BuildingEnum::GOLD_MINE, BuildingStatusEnum::UPGRADE, 1, 2, 600, 1000));
    ASSERT_TRUE(cc().requestSpeedup(6));
    answer(false);
    EXPECT_EQ(cc().watchedPosition(), 0);
}

TEST_F(CityControllerTest, WorkerPriceAndItsDiamondBound) {
    testsupport::role::setNumWorkers(2);  // the third costs 100
    // Exactly the price, so the purchase must be allowed.
    testsupport::role::setDiamond(100);
    cc().buyWorker();
    answer(true);
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, RequestCommand::CMD_C2S_BUY_BUILD_LIST);
    EXPECT_TRUE(s[0].body.empty());
    // One diamond short. The question is still asked, but answering yes leads to the shop and
    // sends nothing.
    testsupport::role::setDiamond(99);
    cc().buyWorker();
    answer(true);
    EXPECT_TRUE(sent().empty());
    auto layer = managers::StageManager::uiLayer();
    EXPECT_EQ(layer->currentOpenedWin(), layer->shopWin());
    testsupport::role::setNumWorkers(5);  // no price
    // With no price for a further worker there is nothing to ask, so the call ends without a
    // question.
    cc().buyWorker();
    EXPECT_FALSE(confirmShown());
}

TEST_F(CityControllerTest, BuyingAPlotRechecksAtTheAnswer) {
    cityWithTownHall(1);  // 5 plots open; plot 1 costs 200 food, 200 stone, 300 gold, 5 diamonds
    cc().buyGround(1);
    ASSERT_TRUE(confirmShown());
    EXPECT_NE(confirmText().find("200"), std::string::npos);
    answer(true);
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].command, RequestCommand::CMD_C2S_REQ_BUY_LAND);
    EXPECT_EQ(s[0].body, (Bytes{1, 0}));

    cc().buyGround(6);  // beyond the open plots: asked, nothing sent
    ASSERT_TRUE(confirmShown());
    answer(true);
    EXPECT_TRUE(sent().empty());

    cc().buyGround(2);  // 10 diamonds
    // The stock drops from enough to one too few while the question is open. Checking only when
    // asking would let this purchase through.
    testsupport::role::setDiamond(9);
    answer(true);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(confirmShown());  // not enough: the shop question
    EXPECT_EQ(confirmText(), managers::LanguageManager::getInternalString(464).value_or("?"));
    // Without a price row no new question replaces the one on screen, so its text is still number
    // 464.
    cc().buyGround(99);  // no price row
    EXPECT_EQ(confirmText(), managers::LanguageManager::getInternalString(464).value_or("?"));
}

// These three requests ask nothing and leave in the order they were called.
TEST_F(CityControllerTest, PlainRequestsGoOutAtOnce) {
    EXPECT_TRUE(cc().requestRemove(5));
    EXPECT_TRUE(cc().cancelUpgrade(6));
    EXPECT_TRUE(cc().requestCollectResource(7));
    auto s = sent();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].command, RequestCommand::CMD_C2S_BUILD_REMOVE);
    EXPECT_EQ(s[1].command, RequestCommand::CMD_C2S_BUILD_CANCEL);
    EXPECT_EQ(s[2].command, RequestCommand::CMD_C2S_RECV_RES);
    EXPECT_EQ(s[2].body, (Bytes{7}));
    sm().disconnect();
    // Without a connection the same call returns false, so true here means that the request was
    // handed to the connection.
    EXPECT_FALSE(cc().requestRemove(5));
}

}  // namespace
