#include "support/ItemsGameFixture.h"

#include "controller/ResultController.h"
#include "launcher/Options.h"
#include "managers/LocalSaveManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/global/ServerTimeData.h"
#include "model/item/ItemDataCache.h"
#include "protocol/login/LoginMessage.h"
#include "support/QuietCity.h"
#include "support/StepUntil.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/hero/HeroBook.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/login/ServerWin.h"

namespace testsupport {

using managers::StageManager;
using model::item::ItemDataCache;

void ItemsGameTest::SetUp() {
    RuntimeTest::SetUp();
    ASSERT_TRUE(server.started());
    roots = std::make_unique<TempRoots>();
    app().storage().setAppRoot(VELMARCH_ASSETS);
    app().settings().set(launcher::options::LOGIN_HOST, "127.0.0.1");
    app().settings().set(launcher::options::LOGIN_PORT, std::to_string(server.loginPort()));
    stage = rt::Stage::create(1136, 640);
    input = std::make_unique<rt::InputManager>(stage);
    main = std::make_shared<Main>();
    main->start();
    stage->addChild(main);
    ASSERT_TRUE(until([] { return StageManager::currentLayer() == StageManager::serverWin(); }));
    ASSERT_TRUE(until([] { return managers::SocketManager::getInstance()->connected(); }));
    protocol::login::LoginMessage account;
    account.version = "1.0.0";
    account.setUserName("ann");
    account.setPassword("pw");
    managers::LocalSaveManager::saveAccount(account);
    click(StageManager::serverWin()->pbEnterGame);
    ASSERT_TRUE(until([this] { return main->inGame(); }));
    // The bag follows the heroes at the entry.
    ASSERT_TRUE(until([] { return ItemDataCache::getInstance()->allEquips().size() == SAMPLE_BAG_ITEMS; }));
}

void ItemsGameTest::TearDown() {
    if (main && main->parent()) main->parent()->removeChild(main);
    RuntimeTest::TearDown();
    main.reset();
    roots.reset();
}

bool ItemsGameTest::until(const std::function<bool()>& done) {
    return stepUntil(
        [&] {
            clock().advance(33);
            return done();
        },
        10000);
}

bool ItemsGameTest::refused(int code, const std::function<void()>& request) {
    bool came = false;
    const auto listener = rt::Callback::of(this, "refused", [&came] { came = true; });
    controller::ResultController::addResultNotify(code, listener);
    request();
    const bool ok = until([&] { return came; });
    controller::ResultController::removeResultNotify(code, listener);
    return ok;
}

void ItemsGameTest::click(const rt::DisplayObjectPtr& obj) {
    ASSERT_TRUE(obj);
    const rt::Rect b = obj->getBounds(nullptr);
    input->pointerDown(0, b.x + b.width / 2, b.y + b.height / 2);
    input->pointerUp(0, b.x + b.width / 2, b.y + b.height / 2);
}

void ItemsGameTest::settledFrames(int n) {
    quietCity(*StageManager::uiLayer()->cityMap());
    const int64_t now = model::global::ServerTimeData::currentSeverSeconds();
    for (int i = 0; i < n; ++i) {
        model::global::ServerTimeData::updateServerTime(static_cast<uint32_t>(now));
        frameAfter(33);
    }
}

std::shared_ptr<view::hero::HeroBook> ItemsGameTest::openBookOnEquipment() {
    if (!until([] { return StageManager::uiLayer()->cityMap() && StageManager::uiLayer()->cityMap()->stage(); })) return nullptr;
    settledFrames(5);
    click(StageManager::uiLayer()->cityMap()->drawerButton->button());
    settledFrames(20);
    click(StageManager::uiLayer()->mainUI()->button("pbHero"));
    settledFrames(20);
    auto book = StageManager::uiLayer()->heroBook();
    if (!book->stage()) return nullptr;
    click(book->tabEquip);
    settledFrames(10);
    return book;
}

void ItemsGameTest::clickConfirmOK() { click(StageManager::tipLayer()->confirmWin()->pbOK); }

model::hero::HeroDataCache::HeroPtr ItemsGameTest::hero(int32_t id) {
    return model::hero::HeroDataCache::getInstance()->getHeroByID(id);
}

std::shared_ptr<model::item::EquipVo> ItemsGameTest::slot(int32_t index) {
    for (const auto& e : ItemDataCache::getInstance()->allEquips())
        if (e->index == index) return e;
    return nullptr;
}

}  // namespace testsupport
