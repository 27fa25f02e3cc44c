// The store-channel controllers against the recording SDK stand-in: what each sends to its SDK,
// how it turns the SDK's reports into the game's events, and that nothing happens outside its
// build and system.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "controller/AZPlatformController.h"
#include "controller/KYPlatformController.h"
#include "controller/LengjingController.h"
#include "controller/QHPlatformController.h"
#include "controller/UCPlatformController.h"
#include "events/RoleDataEvent.h"
#include "model/config/shop/ShopVo.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/ChannelSdkStandIn.h"
#include "platform/services/Services.h"
#include "support/Analytics.h"
#include "support/FakeWire.h"
#include "support/RoleState.h"

namespace {

using model::global::GameConst;
using rt::services::Call;
using rt::services::ChannelSdk;
using rt::services::ChannelSdkStandIn;
using rt::services::Services;
using testsupport::Bytes;
using testsupport::loginPacket;

class ChannelControllersTest : public testsupport::FakeWireTest {
protected:
    void SetUp() override {
        FakeWireTest::SetUp();
        sdk = std::make_shared<ChannelSdkStandIn>();
        // With immediate answers a login result arrives inside the call, so tests can check
        // isLogined or sid() on the line after login() with no waiting step between.
        sdk->setImmediateAnswers(true);
        Services::install(std::shared_ptr<ChannelSdk>(sdk));
        // Each credential gets a value that ends in "-value", such as "uc-appKey-value".
        // expectNoSecretRecorded searches for that ending, so a value without it would slip past
        // the check.
        for (const char* field : {"appId", "appKey", "cpId", "appSecret", "productId", "payNotifyUrl"})
            for (const char* ch : {"uc", "anzhi", "kuaiyong", "lengjing"})
                app().settings().set(std::string("channel.") + ch + "." + field, std::string(ch) + "-" + field + "-value");
        // These two values lack the "-value" ending on purpose of the checks below: they are
        // passed to the SDK as plain text, and the tests expect them readable in the recorded
        // arguments.
        app().settings().set("channel.anzhi.gameName", "Velmarch");
        app().settings().set("channel.kuaiyong.urlScheme", "velmarch");
    }
    // Sets two process-wide values, so it has to run before getInstance: the controllers make
    // their first SDK calls while they are being created, and a later change would come too late
    // for those.
    void build(int channel, const char* system) {
        GameConst::operationPlatform = channel;
        GameConst::system = system;
    }
    // Adds a listener that raises the fixture's counter for each LOGIN_SUCCESS. It needs an
    // existing controller, so a login that completes during getInstance is not counted.
    template <class C>
    int countLogins(C* controller) {
        controller->addEventListener(controller::ChannelController::LOGIN_SUCCESS, this, "count", [this](rt::Event&) { ++logins; });
        return 0;
    }
    // Returns a fresh list of the calls with this name, in the order they were made, so index 0 is
    // the earliest since the record was last cleared.
    std::vector<Call> callsOf(const std::string& name) const { return sdk->record().callsOf(name); }
    // No credential is ever recorded in the clear.
    void expectNoSecretRecorded() const {
        // Looks only at what has been recorded up to now, which is why the tests call it at their
        // end. Credentials are expected to appear as "<set>" instead of their value.
        for (const auto& call : sdk->record().calls())
            for (const auto& arg : call.args) EXPECT_EQ(arg.find("-value"), std::string::npos) << call.name << " " << arg;
    }

    // Kept under its concrete type so that tests can script answers and read the record. Services
    // holds the same object through its ChannelSdk base.
    std::shared_ptr<ChannelSdkStandIn> sdk;
    // GoogleTest builds a new fixture object for each test, so the count starts at zero every
    // time.
    int logins = 0;
};

// Runs all five controllers for each pair, so a controller whose channel matches is held back by
// the system alone, and one on its proper system by the channel alone.
TEST_F(ChannelControllersTest, EachControllerLeavesTheSdkAloneOutsideItsBuildOrSystem) {
    // The right build on the wrong system, and another build on the right system.
    for (auto [channel, system] : {std::pair{GameConst::PLATFORM_UC, GameConst::IOS}, std::pair{GameConst::APP_STORE, GameConst::ANDROID},
                                   std::pair{GameConst::KUAIYONG, GameConst::ANDROID}, std::pair{GameConst::KUAIYONG, GameConst::WINDOWS}}) {
        build(channel, system);
        auto* uc = controller::UCPlatformController::getInstance();
        auto* az = controller::AZPlatformController::getInstance();
        auto* qh = controller::QHPlatformController::getInstance();
        auto* ky = controller::KYPlatformController::getInstance();
        auto* lj = controller::LengjingController::getInstance();
        uc->login();
        uc->sendSid();
        uc->exitSDK();
        uc->buy(model::config::shop::ShopVo{}, "bill");
        az->login();
        az->sendSid();
        az->logout();
        az->buy("bill", 6, "{amount}");
        qh->login();
        ky->showLogin();
        ky->buy(6, "bill", "d", 1);
        lj->buy(600, "gems", 1, "bill", "http://pay.invalid");
        // These reports would log in or end the app in the matching build. Here they must neither
        // reach the record nor request an exit.
        sdk->report(controller::AZPlatformController::LOGIN_SUCCESS_CODE, "a*b*c");
        sdk->report(controller::QHPlatformController::STATUS_QUIT, R"({"which":2})");
        sdk->reportLogout();
        EXPECT_TRUE(sdk->record().calls().empty()) << channel << " " << system;
        EXPECT_FALSE(app().exitRequested());
        // The controllers are singletons. Without the resets the next pair would reuse instances
        // created under the previous channel and system, and the loop would prove nothing about
        // the new pair.
        controller::UCPlatformController::resetForTests();
        controller::AZPlatformController::resetForTests();
        controller::QHPlatformController::resetForTests();
        controller::KYPlatformController::resetForTests();
        controller::LengjingController::resetForTests();
    }
}

TEST_F(ChannelControllersTest, ABridgeThatDoesNotOpenLeavesTheControllerWithoutSdk) {
    // Channel and system both match here, so the closed bridge is the one reason left for the
    // controller to stay without an SDK.
    build(GameConst::LENGJING, GameConst::ANDROID);
    // Must be set before getInstance, since the controller tries to open the bridge while it is
    // created.
    sdk->opens = false;
    auto* lj = controller::LengjingController::getInstance();
    EXPECT_FALSE(lj->sdkStarted());
    EXPECT_TRUE(sdk->record().calls().empty());
}

TEST_F(ChannelControllersTest, UcInitialisesWithItsIdsAndShowsTheFloatingButtonOnlyAfterASuccessfulInit) {
    build(GameConst::PLATFORM_UC, GameConst::ANDROID);
    sdk->initSucceeds = false;
    auto* uc = controller::UCPlatformController::getInstance();
    // The two "<set>" entries stand for credentials that were passed but masked by the record. The
    // other arguments are compared in full, so a changed order or flag fails here.
    EXPECT_EQ(callsOf("init")[0].args,
              (std::vector<std::string>{"false", "debug", "<set>", "<set>", "0", "ucServer", "true", "false"}));
    EXPECT_FALSE(uc->isInitSucceeded());
    EXPECT_TRUE(callsOf("createFloatButton").empty());
    uc->login();  // before a successful initialisation: nothing
    EXPECT_TRUE(callsOf("login").empty());

    // The reset makes the next getInstance initialise again, and clearing the record lets the list
    // of names below start with that second initialisation.
    controller::UCPlatformController::resetForTests();
    sdk->record().clear();
    sdk->initSucceeds = true;
    // The pointer is fetched again because the earlier one belonged to the instance that was just
    // reset.
    uc = controller::UCPlatformController::getInstance();
    EXPECT_TRUE(uc->isInitSucceeded());
    // Compares the whole sequence: orientation and login switch are set before init, and the
    // floating button is created and then shown after it.
    EXPECT_EQ(sdk->record().names(), (std::vector<std::string>{"setOrientation", "setLoginUISwitch", "init",
                                                                "createFloatButton", "showFloatButton"}));
    EXPECT_EQ(callsOf("showFloatButton")[0].args, (std::vector<std::string>{"0", "0", "true"}));
    expectNoSecretRecorded();
}

TEST_F(ChannelControllersTest, UcLoginKeepsTheSessionIdAndSendsItAs206) {
    build(GameConst::PLATFORM_UC, GameConst::ANDROID);
    sdk->loginFields = {{"sid", "s-1"}};
    auto* uc = controller::UCPlatformController::getInstance();
    countLogins(uc);
    uc->login();
    EXPECT_EQ(callsOf("login")[0].args, (std::vector<std::string>{"false", ""}));
    EXPECT_TRUE(uc->isLogined);
    EXPECT_EQ(uc->sid(), "s-1");
    EXPECT_EQ(logins, 1);

    uc->sendSid();  // not connected: dropped
    open(true);
    // Discards whatever opening the connection wrote, so the next read holds nothing but the
    // session packet.
    fake().takeWritten();
    uc->sendSid();
    // The first body byte is the length of the text: "s-1" has three characters, hence 0x03 before
    // them.
    EXPECT_EQ(fake().takeWritten(), loginPacket(206, {0x03, 's', '-', '1'}));

    // The failure also clears the session id kept from the first login, so a stale "s-1" cannot be
    // sent later. The event count stays at 1.
    sdk->loginSucceeds = false;  // a failed login leaves the controller logged out
    uc->login();
    EXPECT_FALSE(uc->isLogined);
    EXPECT_EQ(uc->sid(), "");
    EXPECT_EQ(logins, 1);
}

TEST_F(ChannelControllersTest, UcSubmitsTheExtendedDataOnceOnTheFirstBaseInfoAfterALogin) {
    build(GameConst::PLATFORM_UC, GameConst::ANDROID);
    auto* uc = controller::UCPlatformController::getInstance();
    uc->login();
    uc->login();  // two logins before the role's data: one submission
    auto* login = model::login::LoginDataCache::getInstance();
    login->roleID = 12;
    // The SDK receives this name as "Ann": the part from the underscore on is gone by the time the
    // data is submitted. "Bo_x" becomes "Bo" in the pay test in the same way.
    login->updateRoleName("Ann_s1");
    testsupport::role::setLevel(3);
    auto* role = model::role::RoleDataCache::getInstance();
    events::RoleDataEvent base(events::RoleDataEvent::BASE_INFO_UPDATE);
    role->dispatchEvent(base);
    // The second update finds no submission waiting any more. Without that rule each refresh of
    // the role's data would submit again.
    role->dispatchEvent(base);
    // An ASSERT, because the lines below index the first call and would read past an empty list if
    // nothing had been submitted.
    ASSERT_EQ(callsOf("submitExtendData").size(), 1u);
    const auto args = callsOf("submitExtendData")[0].args;
    EXPECT_EQ(args[0], "loginGameRole");
    // The text is compared as a whole, so key order counts, and so do the types: role id and level
    // are numbers while the zone id is a string.
    EXPECT_EQ(args[1], R"({"roleId":12,"roleName":"Ann","roleLevel":3,"zoneId":"0","zoneName":"九游测试服"})");
}

TEST_F(ChannelControllersTest, UcExtendedDataStaysValidJsonForAnyName) {
    // A quote and a backslash need escaping, and the bytes FF FE are not valid UTF-8. extendData
    // is called without an instance, so no channel has to be chosen.
    for (const std::string& name : {std::string("a\"b"), std::string("back\\slash"), std::string("\xFF\xFE")}) {
        // With exceptions turned off, a parse failure gives a discarded value that is not an
        // object, so the ASSERT below reports it together with the name.
        const auto parsed = nlohmann::json::parse(controller::UCPlatformController::extendData(1, name, 2), nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << name;
        EXPECT_TRUE(parsed["roleName"].is_string());
    }
    // The round trip shows that the quote is escaped and not dropped: parsing gives back exactly
    // a"b.
    const auto parsed = nlohmann::json::parse(controller::UCPlatformController::extendData(1, "a\"b", 2));
    EXPECT_EQ(parsed["roleName"], "a\"b");
}

TEST_F(ChannelControllersTest, UcExitFlowEndsOnlyOnConfirmationAndPayReportsTheEvent) {
    build(GameConst::PLATFORM_UC, GameConst::ANDROID);
    auto* uc = controller::UCPlatformController::getInstance();
    sdk->exitConfirmed = false;
    uc->exitSDK();
    EXPECT_FALSE(app().exitRequested());
    sdk->exitConfirmed = true;
    uc->exitSDK();
    EXPECT_TRUE(app().exitRequested());
    // One release in total over both calls of exitSDK.
    EXPECT_EQ(callsOf("release").size(), 1u);

    auto analytics = std::make_shared<rt::services::AnalyticsStandIn>();
    // Installed before buy, so that the shop event raised by the purchase lands in this record.
    Services::install(std::shared_ptr<rt::services::Analytics>(analytics));
    testsupport::startAnalyticsAsOnAPhone();
    model::login::LoginDataCache::getInstance()->roleID = 7;
    model::login::LoginDataCache::getInstance()->updateRoleName("Bo_x");
    testsupport::role::setLevel(4);
    model::config::shop::ShopVo row;
    row.price = 6;
    uc->buy(row, "bill-9");
    EXPECT_EQ(analytics->record().callsOf("event").size(), 1u);
    EXPECT_EQ(analytics->record().callsOf("event")[0].args[0], "shop_buy_resource");
    // Role id 7, the shortened name and level 4 come from the caches filled above, while price and
    // bill number come from the call. The last two entries are masked.
    EXPECT_EQ(callsOf("pay")[0].args,
              (std::vector<std::string>{"true", "6", "0", "7", "Bo", "4", "bill-9", "<set>", "<set>"}));
}

TEST_F(ChannelControllersTest, AnzhiTakesTheThirdPieceAsUidAndSendsItAt210) {
    // The text is cut at each star and the third piece is taken. "a*b" has only two pieces and
    // "**" has an empty third one, so both give an empty uid.
    EXPECT_EQ(controller::AZPlatformController::uidOf("a*b*c*d"), "c");
    EXPECT_EQ(controller::AZPlatformController::uidOf("a*b*c"), "c");
    EXPECT_EQ(controller::AZPlatformController::uidOf("a*b"), "");
    EXPECT_EQ(controller::AZPlatformController::uidOf(""), "");
    EXPECT_EQ(controller::AZPlatformController::uidOf("**"), "");

    build(GameConst::PLATFORM_ANZHI, GameConst::ANDROID);
    auto* az = controller::AZPlatformController::getInstance();
    EXPECT_EQ(callsOf("init")[0].args, (std::vector<std::string>{"<set>", "<set>", "AnZhi", "Velmarch"}));
    countLogins(az);
    // A finished initialisation is a report of its own and must not count as a login.
    sdk->report(controller::AZPlatformController::INIT_SUCCESS);
    EXPECT_EQ(logins, 0);
    sdk->report("login_seccess", "a*b*c");  // spelled otherwise: not this report
    EXPECT_FALSE(az->isLogined);
    sdk->report(controller::AZPlatformController::LOGIN_SUCCESS_CODE, "a*b*c*d");  // not connected: dropped
    EXPECT_TRUE(az->isLogined);
    // The uid is kept and the event raised even though the packet could not go out, which is what
    // lets sendSid repeat it once connected.
    EXPECT_EQ(az->uid(), "c");
    EXPECT_EQ(logins, 1);

    open(true);
    fake().takeWritten();
    az->sendSid();  // Enter sends it again
    // The body is again a length byte and the text: 0x01, then 'c'.
    EXPECT_EQ(fake().takeWritten(), loginPacket(210, {0x01, 'c'}));
    az->login();
    EXPECT_EQ(callsOf("login")[0].args, std::vector<std::string>{"0"});
    // logout only asks the SDK to exit. The app ends when the SDK reports LOGOUT_SUCCESS, so the
    // exit flag is checked both before and after that report.
    az->logout();
    EXPECT_EQ(callsOf("exit")[0].args, std::vector<std::string>{"0"});
    EXPECT_FALSE(app().exitRequested());
    sdk->report(controller::AZPlatformController::LOGOUT_SUCCESS);
    EXPECT_TRUE(app().exitRequested());
    expectNoSecretRecorded();
}

TEST_F(ChannelControllersTest, AnzhiPayReplacesOnlyTheFirstAmount) {
    build(GameConst::PLATFORM_ANZHI, GameConst::ANDROID);
    auto* az = controller::AZPlatformController::getInstance();
    az->buy("b1", 30, "{amount} yuan for {amount}");
    // A text without the placeholder passes through unchanged, and the amount still travels as its
    // own argument.
    az->buy("b2", 6, "sixty gems");
    EXPECT_EQ(callsOf("pay")[0].args, (std::vector<std::string>{"b1", "30", "30 yuan for {amount}"}));
    EXPECT_EQ(callsOf("pay")[1].args, (std::vector<std::string>{"b2", "6", "sixty gems"}));
}

TEST_F(ChannelControllersTest, QihooReadsTheTokenFromItsJsonReportsAndIgnoresMalformedOnes) {
    build(GameConst::PLATFORM_360, GameConst::ANDROID);
    auto* qh = controller::QHPlatformController::getInstance();
    countLogins(qh);
    // Creation stops at init. The login call follows only once the SDK has reported STATUS_INIT.
    EXPECT_EQ(sdk->record().names(), std::vector<std::string>{"init"});
    sdk->report(controller::QHPlatformController::STATUS_INIT);
    EXPECT_EQ(callsOf("login")[0].args, std::vector<std::string>{"true"});

    // Covers an empty report, plain text, an array, data that is not an object, missing data and
    // JSON that is cut off. None of them may raise the event.
    for (const char* bad : {"", "not json", "[1,2]", R"({"data":"x"})", R"({"nodata":{}})", R"({"data":)"}) {
        sdk->report(controller::QHPlatformController::STATUS_LOGIN, bad);
        EXPECT_EQ(logins, 0) << bad;
    }
    sdk->report(controller::QHPlatformController::STATUS_LOGIN, R"({"data":{"access_token":"at-1","expires_in":3600}})");
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(qh->userInfo().accessToken(), "at-1");
    // expires_in may arrive as a number or as a string. 3600 is kept as the text "3600", and the
    // quoted form is accepted as well.
    EXPECT_EQ(qh->userInfo().expiresIn(), "3600");
    sdk->report(controller::QHPlatformController::STATUS_LOGIN, R"({"data":{"access_token":"at-2","expires_in":"7200"}})");
    EXPECT_EQ(logins, 2) << "a second login raises the event again";

    // Switching accounts replaces token and expiry but raises no login event, so the count stays
    // at 2.
    sdk->report(controller::QHPlatformController::STATUS_SWITCH_ACCOUNT, R"({"data":{"access_token":"at-3","expires_in":"60"}})");
    EXPECT_EQ(qh->userInfo().accessToken(), "at-3");
    EXPECT_EQ(qh->userInfo().expiresIn(), "60");
    EXPECT_EQ(logins, 2);
    // An empty report must leave the current token in place and not blank it.
    sdk->report(controller::QHPlatformController::STATUS_SWITCH_ACCOUNT, "");
    EXPECT_EQ(qh->userInfo().accessToken(), "at-3");

    // Only a "which" equal to 2 quits. These cases run first, while exitRequested is still false,
    // so that a wrong exit would show.
    for (const char* stays : {R"({"which":1})", R"({"which":"x"})", "", "}{", R"({"other":2})"}) {
        sdk->report(controller::QHPlatformController::STATUS_QUIT, stays);
        EXPECT_FALSE(app().exitRequested()) << stays;
    }
    sdk->report(controller::QHPlatformController::STATUS_QUIT, R"({"which":2})");
    EXPECT_TRUE(app().exitRequested());
}

TEST_F(ChannelControllersTest, KuaiyongOpensItsAccountViewAndRaisesEachLoginAgainAfterALogout) {
    build(GameConst::KUAIYONG, GameConst::IOS);
    sdk->loginFields = {{"token", "ky-token"}};
    auto* ky = controller::KYPlatformController::getInstance();
    EXPECT_EQ(sdk->record().names(), (std::vector<std::string>{"init", "setLoginOption", "showAccountView"}));
    EXPECT_EQ(callsOf("setLoginOption")[0].args, std::vector<std::string>{"1"});
    countLogins(ky);
    sdk->deliver(ChannelSdk::LOGIN_RESULT, true, {{"token", "ky-token"}});
    EXPECT_EQ(ky->tokenKey(), "ky-token");
    // A logout brings the account view back, so the player can log in again. The second delivery
    // then raises the event again and replaces the token.
    sdk->reportLogout();
    EXPECT_EQ(callsOf("showAccountView").size(), 2u);
    sdk->deliver(ChannelSdk::LOGIN_RESULT, true, {{"token", "ky-2"}});
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(ky->tokenKey(), "ky-2");

    // With a login in place, showLogin asks for the user view and not for the account view.
    ky->showLogin();
    EXPECT_EQ(callsOf("showUserView").size(), 1u);
    ky->buy(6, "bill-1", "60 gems", 3);
    // The price 6 is written with two decimals, "6.00". The URL scheme is readable as configured,
    // while the credentials are masked.
    EXPECT_EQ(callsOf("pay")[0].args,
              (std::vector<std::string>{"bill-1", "6.00", "<set>", "", "60 gems", "<set>", "velmarch"}));
    expectNoSecretRecorded();
}

TEST_F(ChannelControllersTest, LengjingLogsInAtOnceKeepsTheUserAndEndsOnTheSdkLogout) {
    build(GameConst::LENGJING, GameConst::ANDROID);
    // Set before getInstance, because this controller logs in while it is created and the answer
    // is delivered at once.
    sdk->loginFields = {{"channelId", "c1"}, {"channelUserId", "cu"}, {"productCode", "p"},
                        {"token", "t"},      {"userId", "u"},         {"userName", "Ann"}};
    auto* lj = controller::LengjingController::getInstance();
    EXPECT_EQ(sdk->record().names(), (std::vector<std::string>{"init", "login"}));
    EXPECT_EQ(lj->user().channelID, "c1");
    EXPECT_EQ(lj->user().channelUserID, "cu");
    EXPECT_EQ(lj->user().productCode, "p");
    EXPECT_EQ(lj->user().token, "t");
    EXPECT_EQ(lj->user().userID, "u");
    EXPECT_EQ(lj->user().username, "Ann");

    // The configured value is only the base. The controller appends the fixed path of its charge
    // script.
    EXPECT_EQ(lj->payNotifyUrl(), "lengjing-payNotifyUrl-value/Pay/lj_charge.php");
    lj->buy(600, "gems", 1, "bill-2", lj->payNotifyUrl());
    EXPECT_EQ(callsOf("pay")[0].args, (std::vector<std::string>{"600", "gems", "1", "bill-2", "<set>"}));
    // Here the logout starts at the SDK. The controller answers with one logout call of its own
    // and then ends the app.
    sdk->reportLogout();
    EXPECT_EQ(callsOf("logout").size(), 1u);
    EXPECT_TRUE(app().exitRequested());
}

}  // namespace
