// The keep-alive, the server clock and its watchdog, driven by the fake clock.
#include <gtest/gtest.h>

#include "controller/HeartbeatController.h"
#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "model/global/ServerTimeData.h"
#include "platform/display/MouseEvent.h"
#include "view/login/DisconnectWin.h"
#include "support/FakeWire.h"

using controller::HeartbeatController;
using model::global::ServerTimeData;
using testsupport::Bytes;

namespace {

// The value is below 2^31, so the casts to int32_t in the tests keep it whole.
constexpr uint32_t NEW_YEAR_2015 = 1420070400;  // 2015-01-01 00:00:00 UTC

// All time here is the fake clock's, so a minute of silence costs only the frames that runTo steps
// through.
class KeepAliveTest : public testsupport::FakeWireTest {
protected:
    void SetUp() override {
        FakeWireTest::SetUp();
        managers::HeartbeatManager::init(&root);
        // Called only to create the controller: no test calls it directly, but without it nothing
        // would send the ticks.
        HeartbeatController::getInstance();
    }
    // Runs frames of 100 ms until the running clock reaches `t`.
    void runTo(int32_t t) {
        while (clock().getTimer() < t) frameAfter(std::min(100, t - clock().getTimer()));
    }
    void answer(uint32_t seconds) {
        // The head is the message number 2 and the total length 8, each in two bytes with the low
        // byte first; the server's seconds follow in four bytes. The tick sent by the client has
        // the same head with length 4 and no body.
        fake().receive(Bytes{2, 0, 8, 0, uint8_t(seconds), uint8_t(seconds >> 8), uint8_t(seconds >> 16),
                             uint8_t(seconds >> 24)});
    }
    std::shared_ptr<view::layers::TipLayer> tips() { return managers::StageManager::tipLayer(); }
    rt::EventDispatcher root;
};

TEST_F(KeepAliveTest, SendsAnEmptyTickEveryFiveSecondsInGameModeOnly) {
    open(false);
    runTo(4999);
    EXPECT_TRUE(fake().written().empty());
    runTo(5000);
    // Taking the bytes empties the buffer, so the check at 10000 proves exactly one more tick.
    EXPECT_EQ(fake().takeWritten(), (Bytes{2, 0, 4, 0}));
    runTo(10000);
    EXPECT_EQ(fake().takeWritten(), (Bytes{2, 0, 4, 0}));

    sm().disconnect();
    open(true);
    runTo(20000);
    EXPECT_TRUE(fake().written().empty());

    sm().disconnect();  // disconnected: nothing is sent, nothing fails
    // Game mode is set by hand with no connection open, so this part shows that the missing
    // connection alone stops the tick.
    sm().isLogin = false;
    runTo(30000);
    EXPECT_TRUE(fake().written().empty());
}

// The answer arrives at running time 1000, and only the 2500 ms after it may be added. The seconds
// are rounded down, which makes 2 of 2.5.
TEST_F(KeepAliveTest, AnswerSetsTheClockAndRunningTimeMovesIt) {
    clock().setTimer(1000);
    open();
    answer(NEW_YEAR_2015);
    clock().advance(2500);
    EXPECT_EQ(ServerTimeData::currentSeverSeconds(), static_cast<int32_t>(NEW_YEAR_2015) + 2);
    EXPECT_EQ(ServerTimeData::currentServerTime(), int64_t{NEW_YEAR_2015} * 1000 + 2500);
}

// The whole running time is added to the device clock, not just the part since the first use: 4000
// at first, then 5000.
TEST_F(KeepAliveTest, BeforeAnyAnswerTheClockIsTheDeviceClockAtFirstUsePlusRunningTime) {
    clock().setTimer(4000);
    clock().setEpochMs(1500000000000LL);
    const int64_t first = ServerTimeData::currentServerTime();
    EXPECT_EQ(first, 1500000000000LL + 4000);
    clock().advance(1000);
    EXPECT_EQ(ServerTimeData::currentServerTime(), 1500000000000LL + 5000);
}

// Silence counts only from a first answer, so a server that has never answered does not bring up
// the window.
TEST_F(KeepAliveTest, NoWatchdogBeforeTheFirstAnswer) {
    open();
    runTo(60000);
    EXPECT_EQ(tips()->disconnectWinShowCount(), 0);
    EXPECT_FALSE(ServerTimeData::watchdogRunning());
}

// The limit is 22 seconds, but it is looked at only every 5. The window therefore opens at the
// first tick past the limit, here at 26000, 25 seconds after the answer.
TEST_F(KeepAliveTest, WatchdogOpensTheWindowBetween22And27SecondsAndTheNextAnswerClosesIt) {
    open();
    runTo(1000);
    answer(NEW_YEAR_2015);  // watchdog ticks at 6000, 11000, ... ; last answer at 1000
    runTo(23000);
    EXPECT_EQ(tips()->disconnectWinShowCount(), 0);  // tick at 21000: 20 s
    runTo(26000);
    EXPECT_EQ(tips()->disconnectWinShowCount(), 1);
    EXPECT_TRUE(tips()->disconnectWinShown());
    runTo(31000);
    EXPECT_EQ(tips()->disconnectWinShowCount(), 2);  // again at every tick
    answer(NEW_YEAR_2015 + 30);
    EXPECT_FALSE(tips()->disconnectWinShown());
    // Only 19 seconds have passed since the answer at 31000, so no tick can find the line lost.
    runTo(50000);
    EXPECT_EQ(tips()->disconnectWinShowCount(), 2);
}

TEST_F(KeepAliveTest, TheLineTheWatchdogGaveUpOnIsReplacedByReconnect) {
    open();
    runTo(1000);
    answer(NEW_YEAR_2015);
    // The length field reads 0xF6E9, or 63209 bytes, so the reader keeps waiting and would take
    // later packets for part of this body.
    fake().receive(Bytes{2, 0, 0xE9, 0xF6});  // a head whose body never ends
    runTo(23000);
    EXPECT_FALSE(sm().stalled()) << "not yet";
    runTo(26000);
    ASSERT_TRUE(tips()->disconnectWinShown());
    // The watchdog marks the line as stalled but does not close it; closing is left to the
    // Reconnect button.
    EXPECT_TRUE(sm().stalled());
    EXPECT_TRUE(sm().connected());

    // The disconnect window's Reconnect: the dead line goes, a new one comes, and its first answer
    // closes the window.
    const int before = fake().attempts();
    tips()->disconnectWin()->pbReconnect->dispatchEvent(rt::MouseEvent(rt::MouseEvent::CLICK));
    EXPECT_EQ(fake().attempts(), before + 1);
    fake().acceptConnect();
    answer(NEW_YEAR_2015 + 30);
    EXPECT_FALSE(tips()->disconnectWinShown());
    // The half-read head went with the old line. Had it stayed, the answer above would have been
    // swallowed as its body.
    EXPECT_FALSE(sm().hasPendingHead());
}

// At 30000 the last answer is 29 seconds old. Since only the watchdog sets the stalled mark,
// Reconnect has to measure the silence itself.
TEST_F(KeepAliveTest, ReconnectOnALineSilentPastTheLimitReplacesItAlsoWithoutTheWatchdog) {
    open();
    runTo(1000);
    answer(NEW_YEAR_2015);
    ServerTimeData::RemoveTimeTick();
    runTo(30000);
    EXPECT_FALSE(sm().stalled()) << "no watchdog looked";
    // With the watchdog removed nothing opens the window, so the test does.
    tips()->showDisconnectWin();
    const int before = fake().attempts();
    tips()->disconnectWin()->pbReconnect->dispatchEvent(rt::MouseEvent(rt::MouseEvent::CLICK));
    EXPECT_EQ(fake().attempts(), before + 1);
}

// The comparison is strict: the tick at 29000 finds exactly 22 seconds since the answer at 7000
// and lets the line live.
TEST_F(KeepAliveTest, ExactlyTwentyTwoSecondsIsNotYetLostTwentySevenIs) {
    open();
    runTo(4000);
    answer(NEW_YEAR_2015);  // the watchdog ticks at 9000, 14000, ...
    runTo(7000);
    answer(NEW_YEAR_2015 + 3);  // the last answer
    runTo(29000);
    EXPECT_EQ(tips()->disconnectWinShowCount(), 0);  // 22 s exactly
    runTo(34000);
    EXPECT_EQ(tips()->disconnectWinShowCount(), 1);  // 27 s
}

TEST_F(KeepAliveTest, WatchdogStoppedAtLogoutStartsAgainInTheNextGameSession) {
    open();
    runTo(1000);
    answer(NEW_YEAR_2015);
    ServerTimeData::RemoveTimeTick();
    sm().disconnect();
    open(true);  // back on the login server: its answers do not restart it
    answer(NEW_YEAR_2015 + 10);
    runTo(60000);
    EXPECT_EQ(tips()->disconnectWinShowCount(), 0);
    EXPECT_FALSE(ServerTimeData::watchdogRunning());

    sm().disconnect();
    open(false);
    answer(NEW_YEAR_2015 + 60);
    EXPECT_TRUE(ServerTimeData::watchdogRunning());
    // The new watchdog ticks at 65000, 70000 and so on. The tick at 80000 finds 20 seconds and the
    // one at 85000 finds 25, which gives one showing by 87000.
    runTo(60000 + 27000);
    EXPECT_EQ(tips()->disconnectWinShowCount(), 1);
}

TEST_F(KeepAliveTest, DateCallsRunDueOnesAtTheAnswerAndNearOnesOnATimer) {
    open();
    std::vector<std::string> ran;
    const int64_t base = int64_t{NEW_YEAR_2015} * 1000;
    auto at = [](int64_t t) { return std::make_shared<model::global::Date>(model::global::Date{t}); };
    ServerTimeData::addDateCall(at(base - 1), rt::Callback::of(this, "past", [&] { ran.push_back("past"); }));
    ServerTimeData::addDateCall(at(base + 3000), rt::Callback::of(this, "near", [&] { ran.push_back("near"); }));
    ServerTimeData::addDateCall(at(base + 60000), rt::Callback::of(this, "far", [&] { ran.push_back("far"); }));
    // A call due exactly now counts as due. Its exception must neither stop the other calls nor
    // leave this one pending.
    ServerTimeData::addDateCall(at(base), rt::Callback::of(this, "bad", [] { throw std::runtime_error("x"); }));
    // A call without a date is never kept, so it shows up neither in the runs nor in the pending
    // count.
    ServerTimeData::addDateCall(nullptr, rt::Callback::of(this, "none", [&] { ran.push_back("none"); }));
    answer(NEW_YEAR_2015);
    EXPECT_EQ(ran, std::vector<std::string>{"past"});
    // "near" has already left the pending list, although it runs only 3 seconds later: the answer
    // hands it to a timer.
    EXPECT_EQ(ServerTimeData::pendingDateCalls(), 1u);  // only "far" is left
    runTo(3000);
    EXPECT_EQ(ran, (std::vector<std::string>{"past", "near"}));
}

TEST_F(KeepAliveTest, RepeatingDateCallRunsRepeatPlusOneTimesOnePerAnswer) {
    open();
    int runs = 0;
    auto date = std::make_shared<model::global::Date>(model::global::Date{int64_t{NEW_YEAR_2015} * 1000 - 10});
    // A repeat of 2 means the first run and two more. The last two of the five answers find
    // nothing to run.
    ServerTimeData::addDateCall(date, rt::Callback::of(this, "r", [&] { ++runs; }), std::nullopt, 2, 1);
    for (int i = 0; i < 5; ++i) answer(NEW_YEAR_2015);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(ServerTimeData::pendingDateCalls(), 0u);
}

}  // namespace
