// Start-up of the game module against tools/localserver on 127.0.0.1, on the fake clock, until the
// server window is the current layer: the loading layer is gone and the stage shows the window.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "Main.h"
#include "launcher/Options.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Stage.h"
#include "support/Golden.h"
#include "support/LocalServerProcess.h"
#include "support/TempRoots.h"
#include "support/TestEnv.h"
#include "view/loading/LoadingLayer.h"
#include "view/login/ServerWin.h"

namespace {

namespace opts = launcher::options;
using managers::StageManager;

class ServerWinScreenTest : public testsupport::RuntimeTest {
protected:
    void TearDown() override {
        stage.reset();
        if (main && main->parent()) main->parent()->removeChild(main);
        RuntimeTest::TearDown();
        main.reset();
    }
    // One 30 fps frame on the fake clock; the server runs beside us, so give it a moment.
    void frame() {
        frameAfter(33);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    testsupport::LocalServerProcess server;
    std::shared_ptr<Main> main;

    // Starts the module against the local servers and runs it to the server window.
    void runToServerWindow();
    std::shared_ptr<rt::Stage> stage;
};

void ServerWinScreenTest::runToServerWindow() {
    ASSERT_TRUE(server.started());
    server.lockstep();
    app().storage().setAppRoot(VELMARCH_ASSETS);
    app().settings().set(opts::DEVICE_MANUFACTURER, "Windows");
    app().settings().set(opts::DEVICE_SCREEN_WIDTH, "1136");
    app().settings().set(opts::DEVICE_SCREEN_HEIGHT, "640");
    app().settings().set(opts::LOGIN_HOST, "127.0.0.1");
    app().settings().set(opts::LOGIN_PORT, std::to_string(server.loginPort()));
    stage = rt::Stage::create(1136, 640);
    main = std::make_shared<Main>();
    main->start();
    stage->addChild(main);

    int frames = 0;
    while (StageManager::currentLayer() != StageManager::serverWin() && frames < 600) {
        frame();
        ++frames;
    }
    ASSERT_EQ(StageManager::currentLayer(), StageManager::serverWin());
    ASSERT_TRUE(server.waitFor("accept login", [this] { frame(); }));
    for (int i = 0; i < 200 && !managers::SocketManager::getInstance()->connected(); ++i) frame();
    ASSERT_TRUE(managers::SocketManager::getInstance()->connected());
    EXPECT_TRUE(main->loadError().empty());

    EXPECT_EQ(StageManager::serverWin()->stage(), stage.get());
    EXPECT_EQ(StageManager::loadingLayer()->stage(), nullptr);
    EXPECT_FALSE(StageManager::secondLayer());
}

TEST_F(ServerWinScreenTest, StartUpEndsOnTheServerWindowOfTheAppStoreChannel) {
    testsupport::TempRoots roots;
    runToServerWindow();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "startup_server_window"));
}

TEST_F(ServerWinScreenTest, ServerWindowWithPictureNames) {
    testsupport::TempRoots roots;
    app().settings().set(rt::AssetLibrary::PLACEHOLDER_NAMES, "true");
    runToServerWindow();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "startup_server_window_names"));
}

}  // namespace
