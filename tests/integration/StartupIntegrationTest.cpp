// Start-up of the game module against tools/localserver on 127.0.0.1: the packaged files load, the
// server window opens and the login server sees the client connect in login mode.
#include <gtest/gtest.h>

#include <memory>

#include "Main.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "platform/SettingsKeys.h"
#include "platform/display/Stage.h"
#include "support/LocalServerProcess.h"
#include "support/StepUntil.h"
#include "support/TempRoots.h"
#include "support/TestEnv.h"
#include "view/login/ServerWin.h"

namespace {

// The fixture owns the server process and the Main object, while the test body supplies storage
// root, login address and stage. Start-up is driven by stepping the app, first until the server
// window is the current layer, then until both ends report the login connection.
class StartupIntegrationTest : public testsupport::RuntimeTest {
protected:
    void TearDown() override {
        // main is still null when the test stops at its first assertion, and has no parent until
        // addChild, so both are checked.
        if (main && main->parent()) main->parent()->removeChild(main);
        RuntimeTest::TearDown();
        main.reset();
    }
    testsupport::LocalServerProcess server;
    std::shared_ptr<Main> main;
};

TEST_F(StartupIntegrationTest, ReachesTheServerWindowConnectedToTheLoginServer) {
    ASSERT_TRUE(server.started());
    testsupport::TempRoots roots;
    app().storage().setAppRoot(VELMARCH_ASSETS);
    // Host and port go into the settings before start(), the port being whatever the server
    // process reports.
    app().settings().set(rt::SettingsKeys::LOGIN_HOST, "127.0.0.1");
    app().settings().set(rt::SettingsKeys::LOGIN_PORT, std::to_string(server.loginPort()));
    auto stage = rt::Stage::create(1136, 640);
    main = std::make_shared<Main>();
    main->start();
    stage->addChild(main);

    // Handed to waitFor so that client frames can run while the test waits for the server's line.
    auto pump = [this] {
        clock().advance(33);
        app().step();
    };
    ASSERT_TRUE(testsupport::stepUntil(
        [] { return managers::StageManager::currentLayer() == managers::StageManager::serverWin(); }, 10000));
    EXPECT_EQ(managers::StageManager::serverWin()->stage(), stage.get());
    EXPECT_EQ(main->loadedCount, 45);
    ASSERT_TRUE(server.waitFor("accept login", pump));
    // The server may log the accept before the client marks itself connected, so this is polled
    // too.
    ASSERT_TRUE(testsupport::stepUntil([] { return managers::SocketManager::getInstance()->connected(); }));
    EXPECT_TRUE(managers::SocketManager::getInstance()->isLogin);
    EXPECT_TRUE(main->loadError().empty());
}

}  // namespace
