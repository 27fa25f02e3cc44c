// The analytics facade on the analytics stand-in's record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/StatisticsController.h"
#include "model/config/shop/ShopItemVo.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/Services.h"
#include "protocol/ReplyCommand.h"
#include "protocol/role/RoleMessage.h"
#include "support/TestEnv.h"

using controller::StatisticsController;
using model::global::GameConst;
using rt::services::Call;

namespace {

class StatisticsControllerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        for (const char* channel : {"KUAIYONG", "qh360", "ANZHI", "UC"})
            app().settings().set(StatisticsController::appKeySetting(channel), "0123456789ABCDEF0123456789ABCDEF");
    }
    rt::services::CallRecord& record() {
        return static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics()).record();
    }
    // Sets system and channel before init, because init chooses by them whether and under which
    // channel name to start.
    StatisticsController* start(const char* system, int channel) {
        GameConst::system = system;
        GameConst::operationPlatform = channel;
        auto* s = StatisticsController::getInstance();
        s->init();
        return s;
    }
};

// Starting depends on system and channel together: KUAIYONG starts on iOS but not on Android.
// Being available is a separate matter: an Android or iOS build counts as available even when no
// start is recorded, a Windows build does not.
TEST_F(StatisticsControllerTest, StartsOncePerRunByBuildAndSystem) {
    struct Case {
        const char* system;
        int channel;
        std::vector<Call> starts;
        bool available;
    };
    const Case cases[] = {
        {GameConst::IOS, GameConst::KUAIYONG, {{"start", {"<set>", "KUAIYONG"}}}, true},
        {GameConst::ANDROID, GameConst::PLATFORM_360, {{"start", {"<set>", "qh360"}}}, true},
        {GameConst::ANDROID, GameConst::PLATFORM_ANZHI, {{"start", {"<set>", "ANZHI"}}}, true},
        {GameConst::ANDROID, GameConst::PLATFORM_UC, {{"start", {"<set>", "UC"}}}, true},
        {GameConst::ANDROID, GameConst::KUAIYONG, {}, true},
        {GameConst::IOS, GameConst::APP_STORE, {}, true},
        {GameConst::WINDOWS, GameConst::PLATFORM_UC, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.system) + " " + std::to_string(c.channel));
        // Both resets are needed for each case: starting happens once per run, so a start left
        // over from the case before would suppress this one.
        StatisticsController::resetForTests();
        StatisticsController::resetStartedForTests();
        record().clear();
        auto* s = start(c.system, c.channel);
        EXPECT_EQ(record().callsOf("start"), c.starts);
        EXPECT_EQ(s->available(), c.available);
        s->init();
        EXPECT_EQ(record().callsOf("start").size(), c.starts.size()) << "once per run";
    }
}

// Events are dropped, not queued, while the service is unavailable.
TEST_F(StatisticsControllerTest, CustomEventsOnlyWhileAvailableWithTheirOneEntry) {
    auto* s = StatisticsController::getInstance();
    GameConst::system = GameConst::ANDROID;
    s->logEvent("build", {std::string("extra")});
    EXPECT_TRUE(record().callsOf("event").empty()) << "before init";
    s->init();
    EXPECT_TRUE(record().callsOf("event").empty()) << "and not sent later";
    // The two adjacent literals join into one event name. The arguments 1 and 2 do not reach the
    // record: its one entry has the full name as both key and value.
    s->logEvent("upgrade_building" "兵营", {1, 2});
    EXPECT_EQ(record().callsOf("event"),
              (std::vector<Call>{{"event", {"upgrade_building兵营", "upgrade_building兵营=upgrade_building兵营"}}}));

    // Begins a new run, so that the Windows system set next is judged afresh and not by the
    // Android init above.
    StatisticsController::resetForTests();
    StatisticsController::resetStartedForTests();
    record().clear();
    start(GameConst::WINDOWS, GameConst::APP_STORE)->logEvent("build");
    EXPECT_TRUE(record().callsOf("event").empty()) << "Windows";
}

// The account calls are made even on Windows, where custom events are not sent.
TEST_F(StatisticsControllerTest, AccountIsNamedAfterTheRoleOnceItHasOne) {
    auto* login = model::login::LoginDataCache::getInstance();
    auto* s = start(GameConst::WINDOWS, GameConst::APP_STORE);
    // The first init reports the account although the role has no name yet, hence the two empty
    // strings.
    EXPECT_EQ(record().calls(), (std::vector<Call>{{"setAccountId", {""}}, {"setAccountName", {""}}}));
    record().clear();
    s->setName("Bo");
    s->setGender(true);
    s->init();  // the role is not named yet: nothing
    login->updateRoleName("Bo_2000");
    s->init();
    s->init();  // the same name again: nothing
    // Three inits ran since the record was cleared, but only the one that first saw "Bo_2000"
    // reports the account. setName and setGender pass straight through, and true becomes "male".
    EXPECT_EQ(record().calls(), (std::vector<Call>{{"setAccountName", {"Bo"}},
                                                   {"setGender", {"male"}},
                                                   {"setAccountId", {"Bo_2000"}},
                                                   {"setAccountName", {"Bo_2000"}}}));
}

// Nobody calls the facade for the level: updating the role data is enough once init has run.
// Rewards and charges are passed on with their arguments as given.
TEST_F(StatisticsControllerTest, LevelFollowsKingLevelUpAndRewardsAndPurchasesPassThrough) {
    auto* s = start(GameConst::IOS, GameConst::APP_STORE);
    // Removes the account calls made by init, so the final comparison covers this test's calls
    // alone.
    record().clear();
    protocol::role::RoleMessage king(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_KINGDATA);
    const uint8_t bytes[] = {1, 0, 1, 1, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    rt::ByteArray in(bytes, sizeof bytes);
    king.read(in);
    model::role::RoleDataCache::getInstance()->updateRoleInfo(king);
    model::role::RoleDataCache::getInstance()->updateRoleInfo(king);  // the same level: no report
    s->getReward(200, "guide_reward");
    model::config::shop::ShopItemVo nothing;
    // A default-constructed item adds no call, as the full list below shows.
    s->itemPurchase(nothing);
    s->chargeSuccess("bill-1");
    // Comparing the whole record also proves what did not happen: no second setLevel and no
    // purchase.
    EXPECT_EQ(record().calls(), (std::vector<Call>{{"setLevel", {"6"}},
                                                   {"currencyReward", {"200", "guide_reward"}},
                                                   {"currencyChargeSuccess", {"bill-1"}}}));
}

}  // namespace
