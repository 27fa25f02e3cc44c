/*
 * Builds on the battle data fixture a stage, the managers that work on it and an input manager, so
 * that tests can show a battle and play it by pointer. Battles are put together from the army and
 * copy that the base put in the caches, and shown through StageManager. Time moves only by frames
 * that the test asks for, which show, drag and runFor do themselves.
 */
#include "support/CardBattleFixture.h"

#include <algorithm>

#include "enum/BattleTypeEnum.h"
#include "events/CardBattleEvent.h"
#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/global/GameConst.h"
#include "support/RoleState.h"
#include "view/cardBattle/CardBattleWin.h"

namespace testsupport {

void CardBattleTest::SetUp() {
    BattleDataTest::SetUp();
    // GameConst is static and outlives the test, so the old device is kept for TearDown.
    savedDevice = model::global::GameConst::deviceType;
    model::global::GameConst::deviceType = model::global::GameConst::IPHONE5_A1429;
    app().storage().setAppRoot(VELMARCH_ASSETS);
    stage = rt::Stage::create(1136, 640);
    managers::StageManager::init(stage);
    managers::HeartbeatManager::init(stage.get());
    input = std::make_unique<rt::InputManager>(stage);
    open();
    // Drops what opening the connection wrote, so a test's first look at the written bytes starts
    // with its own requests.
    fake().takeWritten();
    role::setGuideStep(35);
    role::setVipLevel(1);
    role::setBagCount(20);
}

void CardBattleTest::TearDown() {
    model::global::GameConst::deviceType = savedDevice;
    // The frame clock still listens on the stage: the resets go first, the stage after them.
    BattleDataTest::TearDown();
    input.reset();
    stage.reset();
}

CardBattleTest::HeroPtr CardBattleTest::enemy(int32_t count) {
    auto hero = std::make_shared<model::hero::HeroVo>();
    auto r = monster(count);
    hero->changeFromHeroDetailMessage(&r, true);
    return hero;
}

CardBattleTest::BattlePtr CardBattleTest::battle(int32_t type, const std::vector<int32_t>& enemies, bool isAttacker) {
    auto b = std::make_shared<model::cardBattle::BattleVo>();
    b->id = 16;
    b->type = type;
    b->isAttacker = isAttacker;
    b->army = model::army::ArmyDataCache::getInstance()->getArmyByIndex(0);
    // Only story copies get an instance and a copy row; other types keep the defaults of BattleVo.
    if (type == enums::BattleTypeEnum::COPY_SCENE) {
        b->instanceID = 5;
        b->copy = config->getCopyByID(12);
    }
    b->setMyCards(model::cardBattle::BattleVo::Cards(b->army->heroList.begin(), b->army->heroList.end()));
    // Without counts setEnemyCards is not called at all, which differs from setting an empty list.
    if (!enemies.empty()) {
        model::cardBattle::BattleVo::Cards theirs;
        for (int32_t count : enemies) theirs.push_back(enemy(count));
        b->setEnemyCards(theirs);
    }
    return b;
}

std::shared_ptr<view::cardBattle::CardBattleWin> CardBattleTest::window() {
    return managers::StageManager::cardBattleWin();
}

std::shared_ptr<view::cardBattle::CardBattleWin> CardBattleTest::show(const BattlePtr& b, bool replay, bool simulate) {
    managers::StageManager::playCardBattle(b, replay, simulate);
    runFor(400);
    return window();
}

void CardBattleTest::clickOn(const rt::DisplayObject& target) {
    rt::Rect r = target.getBounds(nullptr);
    click(r.x + r.width / 2, r.y + r.height / 2);
}

void CardBattleTest::drag(rt::Point from, rt::Point to) {
    press(from.x, from.y);
    for (int i = 1; i <= 4; ++i) {
        frameAfter(20);
        // The last of the four moves lands on the target itself: from x 0 to 100 they go to 25,
        // 50, 75 and 100.
        moveTo(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
    }
    release(to.x, to.y);
}

void CardBattleTest::runFor(int total, int ms) {
    // The last frame is cut to what remains: runFor(50) makes frames of 20, 20 and 10 ms.
    for (int t = 0; t < total; t += ms) frameAfter(std::min(ms, total - t));
}

void CardBattleTest::listen(rt::EventDispatcher& target, const std::vector<std::string>& types) {
    for (const auto& t : types)
        target.addEventListener(t, this, "record." + t, [this](rt::Event& e) {
            auto* battleEvent = dynamic_cast<events::CardBattleEvent*>(&e);
            seen.push_back(e.type() + (battleEvent && battleEvent->battle() ? ":battle" : ""));
        });
}

Bytes CardBattleTest::orderBytes(const std::vector<int32_t>& lines) {
    // The length byte 0x0A counts these five bytes and five lines, so the result is a whole packet
    // only for five values. Each value is cut to one byte.
    Bytes out = {0x20, 0x00, 0x0A, 0x00, 0x00};
    for (int32_t v : lines) out.push_back(static_cast<uint8_t>(v));
    return out;
}

}  // namespace testsupport
