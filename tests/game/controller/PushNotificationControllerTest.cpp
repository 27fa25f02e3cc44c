// The push controller on the recording push stand-in and the fake wire.
#include "controller/PushNotificationController.h"

#include <gtest/gtest.h>

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "platform/services/PushNotificationsStandIn.h"
#include "platform/services/Services.h"
#include "protocol/push/PushNotificationTokenMessage.h"
#include "support/FakeWire.h"

namespace {

using controller::PushNotificationController;
using model::global::GameConst;
using rt::services::PushNotificationsStandIn;
using testsupport::Bytes;

class PushNotificationControllerTest : public testsupport::FakeWireTest {
protected:
    void SetUp() override {
        FakeWireTest::SetUp();
        push = std::make_shared<PushNotificationsStandIn>();
        // The permission answer comes inside the call, so a test can look at the wire right after
        // registerForPushNotification() returns.
        push->setImmediateAnswers(true);
        rt::services::Services::install(std::shared_ptr<rt::services::PushNotifications>(push));
        // This setting is static and outlives a test, so it is set again for each one. A test that
        // needs another system must change it before start().
        GameConst::system = GameConst::IOS;
    }
    // A start of the application: a fresh controller.
    PushNotificationController* start() {
        // On iOS, building the controller already cancels and schedules notifications, so each
        // call to this helper adds entries to the push record.
        PushNotificationController::resetForTests();
        return PushNotificationController::getInstance();
    }
    std::shared_ptr<PushNotificationsStandIn> push;
};

TEST_F(PushNotificationControllerTest, AStartOnADesktopTouchesNothing) {
    GameConst::system = GameConst::WINDOWS;
    push->scheduleLocal("research_push_notification", "done", 5000, rt::services::Recurrence::None);
    // Clears only the record of calls; the notification stays pending, so the checks below can
    // tell a controller that did nothing from one that had nothing to cancel.
    push->record().clear();
    auto* c = start();
    c->registerForPushNotification();
    c->sendLocalNotification("x", "y", 10);
    // False even though this key is pending: on Windows the call is refused before it reaches the
    // push service.
    EXPECT_FALSE(c->cancelLocalNotification("research_push_notification"));
    EXPECT_TRUE(push->record().calls().empty());
    EXPECT_EQ(push->pending().size(), 1u);
}

TEST_F(PushNotificationControllerTest, EachStartLeavesOneWeeklyReminderAWeekAfterIt) {
    // A notification left from earlier play. The first start must cancel it, or two would be
    // pending at the end.
    push->scheduleLocal("research_push_notification", "done", 5000, rt::services::Recurrence::None);
    const int64_t first = clock().epochMs();
    start();
    clock().advance(3600 * 1000 + 250);  // later the same day, between two whole seconds
    const int64_t second = clock().epochMs();
    start();
    ASSERT_EQ(push->pending().size(), 1u);
    const auto& reminder = push->pending().at("LOGIN");
    // The clock is cut to whole seconds before the week of 604800 s is added. At 1000000250 ms
    // this gives 1000000 s, then 1604800 s, so the reminder is due at 1604800000 ms and the 250 ms
    // are gone.
    EXPECT_EQ(reminder.dueMs, (second / 1000 + 604800) * 1000);
    EXPECT_NE(reminder.dueMs, (first / 1000 + 604800) * 1000);
    EXPECT_EQ(reminder.recurrence, rt::services::Recurrence::Weekly);
    EXPECT_EQ(reminder.title, "");
    EXPECT_EQ(reminder.text, managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::LOGIN_PUSH_NOTIFICATION).value_or(""));
    // The first entry is the test's own call. Each start then cancels before it schedules; the
    // other way round it would wipe its own reminder.
    EXPECT_EQ(push->record().names(),
              (std::vector<std::string>{"scheduleLocal", "cancelAll", "scheduleLocal", "cancelAll", "scheduleLocal"}));
}

TEST_F(PushNotificationControllerTest, TheTokenGoesWithoutItsBracketsAsRawGb2312Bytes) {
    auto* c = start();
    open();
    // Empties the written bytes so that the comparison below sees the token packet alone.
    fake().takeWritten();
    push->remoteToken = "<ab cd>";
    c->registerForPushNotification();
    // Command 92 and the length 9 are little-endian u16 values, and the length counts the 4 header
    // bytes plus 5 token bytes. The inner space stays and no length byte precedes the text.
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x5C, 0x00, 0x09, 0x00, 'a', 'b', ' ', 'c', 'd'}));

    push->remoteToken = std::string(71, 'f');
    c->registerForPushNotification();
    const Bytes sent = fake().takeWritten();
    ASSERT_EQ(sent.size(), 4u + 71u);
    // 4 header bytes plus 71 token bytes make 75, so a longer token without brackets goes out
    // whole.
    EXPECT_EQ(sent[2] | (sent[3] << 8), 75);
    EXPECT_EQ(push->record().callsOf("requestPermission").size(), 2u) << "each call asks again";
}

TEST_F(PushNotificationControllerTest, ATokenMessageCountsItsGb2312Bytes) {
    // The two Chinese characters take 6 bytes in UTF-8 but 4 in GB2312. size() must report the 4,
    // since the packet length has to match what write() puts out.
    const std::pair<std::string, Bytes> cases[] = {{"", {}}, {"ab", {'a', 'b'}}, {"令牌", {0xC1, 0xEE, 0xC5, 0xC6}}};
    for (const auto& [token, bytes] : cases) {
        protocol::push::PushNotificationTokenMessage message(token);
        rt::ByteArray out;
        message.write(out);
        EXPECT_EQ(message.command(), 92);
        EXPECT_EQ(message.size(), static_cast<int>(bytes.size())) << token;
        EXPECT_EQ(Bytes(out.data(), out.data() + out.length()), bytes) << token;
    }
}

TEST_F(PushNotificationControllerTest, ATokenWhileDisconnectedIsLostAndARefusalSendsNothing) {
    auto* c = start();
    c->registerForPushNotification();  // not connected
    open();
    // The token is not queued: connecting later does not send it.
    EXPECT_TRUE(fake().takeWritten().empty());
    // The connection is open by now, so only the refusal can explain the silence that follows.
    push->permissionGranted = false;
    c->registerForPushNotification();
    EXPECT_TRUE(fake().takeWritten().empty());
}

TEST_F(PushNotificationControllerTest, LocalNotificationsPassThroughInSecondsAndCancelByKey) {
    auto* c = start();
    c->sendLocalNotification("research_push_notification", "Archers Lv 3", 2000000000, std::string("Research"));
    // The seconds fit in 32 bits but the milliseconds, 2000000000000, do not, so the product has
    // to be formed in 64 bits.
    EXPECT_EQ(push->pending().at("research_push_notification").dueMs, 2000000000LL * 1000);
    EXPECT_EQ(push->pending().at("research_push_notification").title, "Research");
    EXPECT_TRUE(c->cancelLocalNotification("research_push_notification"));
    EXPECT_FALSE(c->cancelLocalNotification("research_push_notification"));
}

}  // namespace
