/*
 * Runs the game module's root under test. SetUp must come first, since startMain needs the stage
 * and click the input; runUntilServerWin then steps the frames.
 */
#include "support/StartupFixture.h"

#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/login/LoginDataCache.h"
#include "view/login/ServerWin.h"

namespace testsupport {

void StartupTest::SetUp() {
    FakeWireTest::SetUp();
    roots = std::make_unique<TempRoots>();
    // Replaces the empty app folder that TempRoots has just installed; private storage stays
    // temporary.
    app().storage().setAppRoot(VELMARCH_ASSETS);
    stage = rt::Stage::create(1136, 640);
    input = std::make_unique<rt::InputManager>(stage);
}

void StartupTest::TearDown() {
    // The root leaves the stage before the base is torn down, and the folders go last, after this
    // fixture has let go of the root.
    if (main && main->parent()) main->parent()->removeChild(main);
    FakeWireTest::TearDown();
    main.reset();
    roots.reset();
}

void StartupTest::startMain(bool withPage) {
    main = std::make_shared<Main>();
    main->start();
    if (withPage) {
        page = std::make_shared<RecordingLoadingPage>();
        main->setLoadingPage(page);
        main->setLoadType(true);
    }
    // Added last, so page and load type are already set when the root reaches the stage.
    stage->addChild(main);
}

bool StartupTest::runUntilServerWin(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Without this check two null layers would compare equal and count as success.
        if (managers::StageManager::currentLayer() &&
            managers::StageManager::currentLayer() == managers::StageManager::serverWin())
            return true;
        frameAfter(33);
    }
    return false;
}

void StartupTest::connectGameServer(int roleID, uint32_t sessionID) {
    auto* login = model::login::LoginDataCache::getInstance();
    login->roleID = roleID;
    login->sessionID = sessionID;
    sm().disconnect();
    sm().isLogin = false;
    // Discards bytes written earlier, so they don't mix with those of the new connection.
    fake().takeWritten();
    sm().connect(std::string("127.0.0.1"), 6000);
    fake().acceptConnect();
}

void StartupTest::click(const rt::DisplayObjectPtr& obj) {
    ASSERT_TRUE(obj);
    // Presses and releases at the centre of the bounds: x 100 and width 40 give 120.
    rt::Rect b = obj->getBounds(nullptr);
    input->pointerDown(0, b.x + b.width / 2, b.y + b.height / 2);
    input->pointerUp(0, b.x + b.width / 2, b.y + b.height / 2);
}

}  // namespace testsupport
