#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/AppStoreStandIn.h"
#include "platform/services/ChannelSdkStandIn.h"
#include "platform/services/PushNotificationsStandIn.h"
#include "platform/services/ServiceEvent.h"
#include "platform/services/Services.h"
#include "platform/services/SocialLoginStandIn.h"
#include "support/TestEnv.h"

using namespace rt::services;

namespace {

// A copy of what an event carried, taken inside the handler so that tests can look at it after the
// dispatch is over.
struct Seen {
    std::string type;
    bool ok;
    std::map<std::string, std::string> fields;
};

// Collects the ServiceEvents of `types` on `d`.
class Listen {
public:
    // The handlers keep a pointer to this object, so it must not be moved, and must not be gone
    // while `d` can still send one of these types.
    Listen(rt::EventDispatcher& d, std::vector<std::string> types) {
        for (const auto& t : types) {
            d.addEventListener(t, this, "seen", [this](rt::Event& e) {
                // The cast is unchecked, so `types` may name only events that are sent as
                // ServiceEvent.
                auto& s = static_cast<ServiceEvent&>(e);
                events.push_back({s.type(), s.ok(), s.fields()});
            });
        }
    }
    std::vector<Seen> events;
};

class ServiceStandIns : public testsupport::RuntimeTest {};

TEST_F(ServiceStandIns, ChannelSdkTakesCredentialsFromSettingsAndNeverRecordsTheKey) {
    app().settings().set("channel.uc.appId", "123456");
    app().settings().set("channel.uc.appKey", "key-that-stays-secret");
    // Reads the settings whose names start with "channel.uc."; the two set above are enough for
    // complete(), while a channel with no settings gives incomplete credentials.
    ChannelCredentials c = ChannelCredentials::fromSettings(app().settings(), "uc");
    EXPECT_TRUE(c.complete());
    EXPECT_FALSE(ChannelCredentials::fromSettings(app().settings(), "anzhi").complete());

    ChannelSdkStandIn sdk("uc");
    sdk.init(c, true);
    ASSERT_EQ(sdk.record().calls().size(), 1u);
    // The record shows that a key was given, as "<set>", but not its text. The second argument of
    // init, true, is recorded as "landscape".
    EXPECT_EQ(sdk.record().calls()[0], (Call{"init", {"123456", "<set>", "", "landscape"}}));
}

TEST_F(ServiceStandIns, ChannelSdkAnswersAtTheNextFrameInCallOrder) {
    ChannelSdkStandIn sdk;
    // These fields come back in the login answer, which is how a test chooses the token and user
    // id.
    sdk.loginFields = {{"token", "t-1"}, {"userId", "42"}};
    Listen l(sdk, {ChannelSdk::INIT_RESULT, ChannelSdk::LOGIN_RESULT, ChannelSdk::PAY_RESULT, ChannelSdk::EXIT_RESULT,
                   ChannelSdk::LOGOUT});
    sdk.init({}, false);
    sdk.login();
    sdk.pay({"order-1", "gem60", "60 gems", 600, "srv"});
    sdk.showExitDialog();
    EXPECT_TRUE(l.events.empty()) << "a real SDK answers later";
    // One frame delivers all four waiting answers. LOGOUT is listened for as well, so the count of
    // four also shows that no logout was sent unasked.
    frameAfter(33);

    ASSERT_EQ(l.events.size(), 4u);
    EXPECT_EQ(l.events[0].type, ChannelSdk::INIT_RESULT);
    EXPECT_EQ(l.events[1].fields.at("token"), "t-1");
    EXPECT_EQ(l.events[2].fields.at("orderId"), "order-1");
    EXPECT_TRUE(l.events[3].ok);
    EXPECT_EQ(sdk.record().names(), (std::vector<std::string>{"init", "login", "pay", "showExitDialog"}));
    // The price was passed as the number 600 and is recorded as text, like the other arguments.
    EXPECT_EQ(sdk.record().callsOf("pay")[0].args, (std::vector<std::string>{"order-1", "gem60", "60 gems", "600", "srv"}));

    // A logout answers no call here; the test triggers it, as if the player had logged out on the
    // SDK's side.
    sdk.reportLogout();
    frameAfter(33);
    EXPECT_EQ(l.events.back().type, ChannelSdk::LOGOUT);
}

TEST_F(ServiceStandIns, ConfiguredFailuresAreAnswered) {
    ChannelSdkStandIn sdk;
    // Answers now arrive inside each call, so the events can be checked without running a frame.
    sdk.setImmediateAnswers(true);
    sdk.initSucceeds = false;
    sdk.loginSucceeds = false;
    // Declining the exit dialog is still an answer: the event arrives, with ok false.
    sdk.exitConfirmed = false;
    Listen l(sdk, {ChannelSdk::INIT_RESULT, ChannelSdk::LOGIN_RESULT, ChannelSdk::EXIT_RESULT});
    sdk.init({}, true);
    sdk.login();
    sdk.showExitDialog();
    ASSERT_EQ(l.events.size(), 3u);
    for (const auto& e : l.events) EXPECT_FALSE(e.ok) << e.type;
    EXPECT_TRUE(l.events[1].fields.empty()) << "a failed login carries no token";
    // A failed init is answered but does not leave the SDK marked as initialised.
    EXPECT_FALSE(sdk.initialised());
}

TEST_F(ServiceStandIns, StandInGoneBeforeTheFrameAnswersNothing) {
    int answered = 0;
    {
        ChannelSdkStandIn sdk;
        sdk.addEventListener(ChannelSdk::LOGIN_RESULT, this, "x", [&](rt::Event&) { ++answered; });
        // The answer is still waiting when the block ends and destroys the SDK, so the next frame
        // must neither reach into the dead object nor call the listener.
        sdk.login();
    }
    frameAfter(33);
    EXPECT_EQ(answered, 0);
}

TEST_F(ServiceStandIns, AnalyticsRecordsEveryCallInOrder) {
    AnalyticsStandIn a;
    a.start("analytics-key", "APP_STORE");
    a.setAccountId("1001");
    a.setAccountName("King Arn");
    a.setAccountServer("s1");
    a.setGender(false);
    a.setLevel(12);
    a.missionBegin("stage 1-1");
    a.missionFailed("stage 1-1", "lost");
    a.missionCompleted("stage 1-2");
    a.itemPurchased("speed-up", 2, 1.5);
    a.itemUsed("speed-up", 1);
    a.currencyChargeRequest("o-9", "gem60", 6, "CNY", 60, "UC");
    a.currencyChargeSuccess("o-9");
    a.currencyReward(10, "guide");
    a.event("home_key", {{"screen", "city"}});
    a.applicationDeactivated();
    // Shows the text form of each kind of argument: the key becomes "<set>", false for gender
    // becomes "female", 1.5 stays "1.5", and an event parameter becomes "screen=city". The whole
    // list is compared, so a missing, extra or reordered call fails.
    const std::vector<Call> expected{
        {"start", {"<set>", "APP_STORE"}},
        {"setAccountId", {"1001"}},
        {"setAccountName", {"King Arn"}},
        {"setAccountServer", {"s1"}},
        {"setGender", {"female"}},
        {"setLevel", {"12"}},
        {"missionBegin", {"stage 1-1"}},
        {"missionFailed", {"stage 1-1", "lost"}},
        {"missionCompleted", {"stage 1-2"}},
        {"itemPurchased", {"speed-up", "2", "1.5"}},
        {"itemUsed", {"speed-up", "1"}},
        {"currencyChargeRequest", {"o-9", "gem60", "6", "CNY", "60", "UC"}},
        {"currencyChargeSuccess", {"o-9"}},
        {"currencyReward", {"10", "guide"}},
        {"event", {"home_key", "screen=city"}},
        {"applicationDeactivated", {}},
    };
    EXPECT_EQ(a.record().calls(), expected);
}

TEST_F(ServiceStandIns, PushKeepsPendingLocalNotificationsAndReportsPermissionThenToken) {
    PushNotificationsStandIn p;
    p.setImmediateAnswers(true);
    Listen l(p, {PushNotifications::PERMISSION, PushNotifications::TOKEN});
    // One request leads to two events when permission is granted: the permission itself, then the
    // token.
    p.requestPermission();
    p.cancelAll();
    // 604,800,000 milliseconds; the LL suffix makes the whole product 64-bit.
    const int64_t week = 7LL * 24 * 3600 * 1000;
    p.scheduleLocal("LOGIN", "Your city awaits", 1000 + week, Recurrence::Weekly);
    p.scheduleLocal("ARENA", "Arena opens", 5000, Recurrence::None);
    p.scheduleLocal("LOGIN", "Come back", 2000 + week, Recurrence::Weekly);  // replaces
    p.cancel("ARENA");

    ASSERT_EQ(l.events.size(), 2u);
    EXPECT_EQ(l.events[0].type, PushNotifications::PERMISSION);
    EXPECT_EQ(l.events[1].fields.at("token"), "standin-push-token");
    // Three were scheduled, but the second LOGIN took the place of the first and ARENA was
    // cancelled, so one is left.
    ASSERT_EQ(p.pending().size(), 1u);
    EXPECT_EQ(p.pending().at("LOGIN").text, "Come back");
    EXPECT_EQ(p.pending().at("LOGIN").recurrence, Recurrence::Weekly);
    // The record is a history: the first LOGIN call is still there although its notification has
    // been replaced.
    EXPECT_EQ(p.record().callsOf("scheduleLocal")[0].args,
              (std::vector<std::string>{"LOGIN", "Your city awaits", std::to_string(1000 + week), "weekly"}));

    PushNotificationsStandIn denied;
    denied.setImmediateAnswers(true);
    // With permission refused, the single event has ok false and no token follows.
    denied.permissionGranted = false;
    Listen d(denied, {PushNotifications::PERMISSION, PushNotifications::TOKEN});
    denied.requestPermission();
    ASSERT_EQ(d.events.size(), 1u);
    EXPECT_FALSE(d.events[0].ok);
}

TEST_F(ServiceStandIns, AppStoreDetailsPurchasesAndFinishing) {
    AppStoreStandIn s;
    s.setImmediateAnswers(true);
    s.products["gem60"] = {"60 gems", "A pouch", "6.00"};
    Listen l(s, {AppStore::PRODUCT_DETAILS, AppStore::PURCHASE});
    // One request naming two products gives one event per product, known or not. With the two
    // purchases below that makes four events.
    s.requestProducts({"gem60", "unknown"});
    s.purchase("gem60", 1);
    s.purchase("unknown", 1);

    ASSERT_EQ(l.events.size(), 4u);
    EXPECT_TRUE(l.events[0].ok);
    EXPECT_EQ(l.events[0].fields.at("price"), "6.00");
    EXPECT_FALSE(l.events[1].ok);
    EXPECT_EQ(l.events[1].fields.at("productId"), "unknown");
    EXPECT_EQ(l.events[2].fields.at("state"), "purchased");
    EXPECT_EQ(l.events[3].fields.at("state"), "failed");
    std::string tx = l.events[2].fields.at("transactionId");
    // A successful purchase stays listed under its transaction id until finishTransaction is
    // called with that id. The failed purchase adds no entry, so finishing this one empties the
    // list.
    EXPECT_EQ(s.unfinished().count(tx), 1u);
    s.finishTransaction(tx);
    EXPECT_TRUE(s.unfinished().empty());
    EXPECT_EQ(s.record().names(),
              (std::vector<std::string>{"requestProducts", "purchase", "purchase", "finishTransaction"}));
}

TEST_F(ServiceStandIns, SocialLoginStatusEvents) {
    SocialLoginStandIn f;
    f.setImmediateAnswers(true);
    Listen l(f, {SocialLogin::STATUS});
    f.login({"public_profile", "user_friends"});
    EXPECT_TRUE(f.loggedIn());
    f.logout();
    EXPECT_FALSE(f.loggedIn());
    // Can be changed between calls: it applies to the next login, which then reports "failed"
    // through the same STATUS event type.
    f.loginSucceeds = false;
    f.login({"public_profile"});
    ASSERT_EQ(l.events.size(), 3u);
    EXPECT_EQ(l.events[0].fields.at("state"), "opened");
    EXPECT_EQ(l.events[1].fields.at("state"), "closed");
    EXPECT_EQ(l.events[2].fields.at("state"), "failed");
    EXPECT_EQ(f.record().calls()[0], (Call{"login", {"public_profile", "user_friends"}}));
}

TEST_F(ServiceStandIns, RegistryReachesTheInstalledImplementation) {
    // Stand-ins until something is installed.
    EXPECT_NE(dynamic_cast<AnalyticsStandIn*>(&Services::analytics()), nullptr);
    auto mine = std::make_shared<AnalyticsStandIn>();
    // The pointer is converted to the interface type to say which service it provides; the test
    // keeps `mine` to read the record afterwards.
    Services::install(std::shared_ptr<Analytics>(mine));
    Services::analytics().setLevel(3);
    EXPECT_EQ(mine->record().names(), std::vector<std::string>{"setLevel"});

    // Installing an empty pointer takes the test's object out again, and the registry still has an
    // analytics object to return.
    Services::install(std::shared_ptr<Analytics>());
    EXPECT_NE(&Services::analytics(), mine.get());

    auto& channel = dynamic_cast<ChannelSdkStandIn&>(Services::channelSdk());
    channel.login();
    Services::resetForTests();
    // The SDK is fetched again instead of going through `channel`, since a reset may replace the
    // object. The empty record shows that the earlier login is gone.
    EXPECT_TRUE(dynamic_cast<ChannelSdkStandIn&>(Services::channelSdk()).record().calls().empty());
    EXPECT_NE(dynamic_cast<PushNotificationsStandIn*>(&Services::push()), nullptr);
    EXPECT_NE(dynamic_cast<AppStoreStandIn*>(&Services::appStore()), nullptr);
    EXPECT_NE(dynamic_cast<SocialLoginStandIn*>(&Services::socialLogin()), nullptr);
}

}  // namespace
