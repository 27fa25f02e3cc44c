// The client's connection against tools/localserver on 127.0.0.1: login mode, the switch to the
// game server, keep-alives, a close in the middle of a packet, a refused reconnect and recovery.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "controller/HeartbeatController.h"
#include "managers/HeartbeatManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/global/ServerTimeData.h"
#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"
#include "support/LocalServerProcess.h"
#include "support/TestEnv.h"

using managers::SocketManager;
using model::global::ServerTimeData;

namespace {

constexpr uint32_t NEW_YEAR_2015 = 1420070400;

class WireIntegrationTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        managers::HeartbeatManager::init(&root);
        controller::HeartbeatController::getInstance();
        ASSERT_TRUE(server.started());
        pump = [this] { app().step(); };
    }
    SocketManager& sm() { return *SocketManager::getInstance(); }
    // Steps frames (real time passes, the fake clock stands still) until `done` or 5 s.
    bool until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::shared_ptr<view::layers::TipLayer> tips() { return managers::StageManager::tipLayer(); }

    rt::EventDispatcher root;
    testsupport::LocalServerProcess server;
    std::function<void()> pump;
};

TEST_F(WireIntegrationTest, LoginThenGameServerKeepAliveMidPacketCloseRefusedReconnectAndRecovery) {
    ASSERT_TRUE(server.command("time " + std::to_string(NEW_YEAR_2015)));
    int connects = 0, losses = 0, partial = 0;
    sm().onConnected = [&] { ++connects; };
    sm().onDisconnected = [&] { ++losses; };
    sm().registerMessage<protocol::EmptyMessage>(10, [&](protocol::EmptyMessage&) { ++partial; });

    // Login server, 6-byte heads: the login keep-alive is answered and sets the clock.
    sm().isLogin = true;
    sm().connect(std::string("127.0.0.1"), server.loginPort());
    ASSERT_TRUE(until([&] { return sm().connected(); }));
    EXPECT_EQ(connects, 1);
    ASSERT_TRUE(server.waitFor("accept login", pump));
    ASSERT_TRUE(sm().sendMessage(protocol::EmptyMessage(protocol::RequestCommand::CMD_C2L_TICKCOUNT)));
    ASSERT_TRUE(server.waitFor("recv login 209 6", pump));
    ASSERT_TRUE(until([&] { return ServerTimeData::lastUpdateTime() != 0 || ServerTimeData::watchdogRunning(); }));
    EXPECT_EQ(ServerTimeData::currentSeverSeconds(), static_cast<int32_t>(NEW_YEAR_2015));

    // Game server, 4-byte heads: the 5-second keep-alive goes out and its answer moves the clock.
    sm().disconnect();
    sm().isLogin = false;
    sm().connect(std::string("127.0.0.1"), server.gamePort());
    ASSERT_TRUE(until([&] { return sm().connected(); }));
    ASSERT_TRUE(server.waitFor("accept game", pump));
    EXPECT_EQ(losses, 0);  // our own close of the login connection is silent
    ASSERT_TRUE(server.command("time " + std::to_string(NEW_YEAR_2015 + 100), pump)) << testing::PrintToString(server.seen());
    clock().advance(5000);
    app().step();
    ASSERT_TRUE(server.waitFor("recv game 2 4", pump));
    ASSERT_TRUE(until([&] { return ServerTimeData::currentSeverSeconds() >= static_cast<int32_t>(NEW_YEAR_2015 + 100); }));

    // The server closes in the middle of a packet: the partial packet is never handled.
    ASSERT_TRUE(server.command("send game 0a 00 08 00 01 02", pump));
    ASSERT_TRUE(until([&] { return sm().hasPendingHead(); }));
    ASSERT_TRUE(server.command("close game", pump));
    ASSERT_TRUE(until([&] { return losses == 1; }));
    EXPECT_FALSE(sm().connected());
    EXPECT_FALSE(sm().hasPendingHead());
    EXPECT_EQ(partial, 0);

    // Reconnect while the server refuses: five attempts, then the disconnect window.
    ASSERT_TRUE(server.command("stop game", pump));
    sm().reconnect();
    ASSERT_TRUE(until([&] { return tips()->disconnectWinShowCount() == 1; }));
    EXPECT_FALSE(sm().isConnecting());
    EXPECT_EQ(sm().tryCount(), SocketManager::MAX_TRY_COUNT);

    // The server is back: one reconnect gets through, and the next answer closes the window.
    ASSERT_TRUE(server.command("start game", pump));
    sm().reconnect();
    ASSERT_TRUE(until([&] { return sm().connected(); }));
    EXPECT_EQ(connects, 3);
    EXPECT_EQ(sm().tryCount(), 0);
    ASSERT_TRUE(server.waitFor("accept game", pump));
    clock().advance(5000);
    app().step();
    ASSERT_TRUE(until([&] { return !tips()->disconnectWinShown(); }));
    EXPECT_EQ(tips()->disconnectWinShowCount(), 1);
}

TEST_F(WireIntegrationTest, SilentServerIsNoticedByTheWatchdog) {
    sm().isLogin = false;
    sm().connect(std::string("127.0.0.1"), server.gamePort());
    ASSERT_TRUE(until([&] { return sm().connected(); }));
    clock().advance(5000);
    app().step();
    ASSERT_TRUE(until([&] { return ServerTimeData::watchdogRunning(); }));
    ASSERT_TRUE(server.command("silent game on", pump));
    for (int i = 0; i < 6; ++i) {
        clock().advance(5000);
        app().step();
    }
    EXPECT_GE(tips()->disconnectWinShowCount(), 1);
    EXPECT_TRUE(sm().connected());
}

}  // namespace
