#include "support/GameSession.h"

#include <chrono>
#include <thread>

#include "controller/LoginController.h"
#include "controller/ResultController.h"
#include "launcher/Options.h"
#include "managers/LocalSaveManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/global/ServerTimeData.h"
#include "model/item/ItemDataCache.h"
#include "model/login/LoginDataCache.h"
#include "protocol/login/LoginMessage.h"
#include "support/QuietCity.h"
#include "support/StepUntil.h"
#include "view/army/ExpeditionWinBase.h"
#include "view/army/StoryCopyPage.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/worldMap/PlayerPositionInfo.h"
#include "view/login/RegisterWin.h"
#include "view/login/ServerWin.h"
#include "view/story/StoryStartWin.h"

namespace testsupport {

using managers::StageManager;

void GameSessionTest::SetUp() {
    RuntimeTest::SetUp();
    roots = std::make_unique<TempRoots>();
    server = std::make_unique<LocalServerProcess>(worldFile());
    ASSERT_TRUE(server->started());
    // A frame reads what the servers sent for what came before it, however loaded the machine:
    // the number of frames a login or a reply takes, and so the phase of whatever moves on the
    // stage when a picture is taken, depends on the test's steps only.
    server->lockstep();
    // The servers' clock stands at the fake clock's start unless the test moves it: no count-down,
    // collect icon or finished building comes from the real time a run takes.
    ASSERT_TRUE(server->command("time " + std::to_string(clock().epochMs() / 1000)));
    ASSERT_NO_FATAL_FAILURE(beforeStart());
    app().storage().setAppRoot(VELMARCH_ASSETS);
    app().settings().set(launcher::options::LOGIN_HOST, "127.0.0.1");
    app().settings().set(launcher::options::LOGIN_PORT, std::to_string(server->loginPort()));
    stage = rt::Stage::create(1136, 640);
    input = std::make_unique<rt::InputManager>(stage);
    ASSERT_NO_FATAL_FAILURE(startClient());
    if (newAccount()) {
        // What the account and role windows send.
        auto* login = controller::LoginController::getInstance();
        auto* cache = model::login::LoginDataCache::getInstance();
        cache->userName = userName();
        cache->password = "pw";
        ASSERT_TRUE(login->requestRegister(userName(), "pw"));
        ASSERT_TRUE(until([] { return StageManager::currentLayer() == StageManager::registerWin(); }));
        cache->headID = 1;
        ASSERT_TRUE(login->createRole(roleName(), 1));
        ASSERT_TRUE(until([] { return StageManager::currentLayer() == StageManager::storyStartWin(); }));
        return;
    }
    if (!entersGame()) return;
    saveAccount(userName(), "pw");
    click(StageManager::serverWin()->pbEnterGame);
    ASSERT_TRUE(until([this] { return main->inGame(); }));
    if (!waitForCity()) return;
    if (userName() == "ann") {
        // The bag follows the heroes at the entry.
        ASSERT_TRUE(until([] { return model::item::ItemDataCache::getInstance()->allEquips().size() == SAMPLE_BAG_ITEMS; }));
    }
    ASSERT_TRUE(until([] { return StageManager::uiLayer()->cityMap() && StageManager::uiLayer()->cityMap()->stage(); }));
}

void GameSessionTest::TearDown() {
    if (main && main->parent()) main->parent()->removeChild(main);
    RuntimeTest::TearDown();
    main.reset();
    if (server) server->stopLockstep();
    server.reset();
    roots.reset();
}

void GameSessionTest::startClient() {
    main = std::make_shared<Main>();
    main->start();
    stage->addChild(main);
    ASSERT_TRUE(until([] { return StageManager::currentLayer() == StageManager::serverWin(); }));
    ASSERT_TRUE(until([] { return managers::SocketManager::getInstance()->connected(); }));
}

void GameSessionTest::saveAccount(const std::string& name, const std::string& password) {
    protocol::login::LoginMessage account;
    account.version = "1.0.0";
    account.setUserName(name);
    account.setPassword(password);
    managers::LocalSaveManager::saveAccount(account);
}

bool GameSessionTest::until(const std::function<bool()>& done) {
    // Gives up once both 10 s of game time and 10 s of real time are spent: a slow machine takes
    // as many frames as a fast one before a wait fails.
    constexpr int kFrames = 10000 / 33;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(10000) * kStepBudgetFactor;
    for (int frames = 0;; ++frames) {
        beforeFrame();
        clock().advance(33);
        if (done()) return true;
        if (frames >= kFrames && std::chrono::steady_clock::now() > deadline) return false;
        app().step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool GameSessionTest::refused(int code, const std::function<void()>& request) {
    bool came = false;
    const auto listener = rt::Callback::of(this, "refused", [&came] { came = true; });
    controller::ResultController::addResultNotify(code, listener);
    request();
    const bool ok = until([&] { return came; });
    controller::ResultController::removeResultNotify(code, listener);
    return ok;
}

void GameSessionTest::clickAt(rt::Point p) {
    input->pointerDown(0, p.x, p.y);
    input->pointerUp(0, p.x, p.y);
}

void GameSessionTest::click(const rt::DisplayObjectPtr& obj) {
    ASSERT_TRUE(obj);
    const rt::Rect b = obj->getBounds(nullptr);
    clickAt({b.x + b.width / 2, b.y + b.height / 2});
}

void GameSessionTest::settledFrames(int n) {
    quietCity(*StageManager::uiLayer()->cityMap());
    const int64_t now = model::global::ServerTimeData::currentSeverSeconds();
    for (int i = 0; i < n; ++i) {
        model::global::ServerTimeData::updateServerTime(static_cast<uint32_t>(now));
        frameAfter(33);
    }
}

void GameSessionTest::openFromMainMenu(const std::string& button) {
    settledFrames(5);
    click(StageManager::uiLayer()->cityMap()->drawerButton->button());
    settledFrames(20);
    ASSERT_TRUE(StageManager::uiLayer()->mainUI()->stage());
    click(StageManager::uiLayer()->mainUI()->button(button));
    settledFrames(20);
}

void GameSessionTest::goToStoryCopy(int32_t copy) {
    openFromMainMenu("pbCombat");
    auto* expedition = dynamic_cast<view::army::ExpeditionWinBase*>(StageManager::uiLayer()->expeditionWin().get());
    ASSERT_TRUE(expedition && expedition->stage());
    expedition->storyCopyPage()->scrollToCopy(copy);
    settledFrames(15);
    auto panel = StageManager::uiLayer()->playerInfoWin();
    ASSERT_TRUE(panel->stage());
    click(panel->pbGo);
}

void GameSessionTest::clickConfirmOK() { click(StageManager::tipLayer()->confirmWin()->pbOK); }

}  // namespace testsupport
