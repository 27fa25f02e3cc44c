/*
 * Sets up a city that tests drive by clicks and frames, and reads back what the client sent. SetUp
 * loads the language pack and then the configuration, which needs the heartbeat and running frames
 * to finish, before it fills in the player's stocks and opens the connection. showCity keeps the
 * map for the test, and sent cuts the written bytes into packets.
 */
#include "support/CityFixture.h"

#include "controller/CityController.h"
#include "events/ConfigEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "support/PackFixture.h"
#include "support/RoleState.h"
#include "view/city/CityMap.h"
#include "view/layers/UILayer.h"

namespace testsupport {

protocol::city::BuildingPtr record(int32_t position, int32_t id, int32_t status, int32_t level, int32_t landState,
                                   int32_t buildRemainTime, uint32_t lastUpdateTime) {
    auto b = std::make_shared<protocol::city::BuildingMessage>();
    b->position = position;
    b->id = id;
    b->status = status;
    b->level = level;
    b->landState = landState;
    b->buildRemainTime = buildRemainTime;
    b->lastUpdateTime = lastUpdateTime;
    return b;
}

void CityTest::SetUp() {
    FakeWireTest::SetUp();
    app().storage().setAppRoot(VELMARCH_ASSETS);
    model::global::GameConst::deviceType = model::global::GameConst::IPHONE5_A1429;
    ASSERT_TRUE(managers::LanguageManager::handlePack(readAsset("language/zh_CN.zip")));
    stage = rt::Stage::create(1136, 640);
    managers::HeartbeatManager::init(stage.get());
    bool complete = false;
    auto* config = managers::ConfigDataCache::getInstance();
    // The listener writes to a local variable, so it is removed below before SetUp returns.
    config->addEventListener(events::ConfigEvent::COMPLETE, this, "done", [&](rt::Event&) { complete = true; });
    config->init();
    // Loading gets at most 80 frames of 33 ms, 2640 ms on the fake clock, and the loop ends as
    // soon as COMPLETE arrives.
    for (int i = 0; i < 80 && !complete; ++i) frameAfter(33);
    ASSERT_TRUE(complete);
    config->removeEventListener(events::ConfigEvent::COMPLETE, this, "done");
    // The scene's generator (snow, flights) starts alike in every test.
    view::city::CityMap::seedRandom(20151);
    managers::StageManager::init(stage);
    input = std::make_unique<rt::InputManager>(stage);
    role::setGuideStep(35);
    role::setNumWorkers(1);
    role::setBuildSpeed(100);
    role::setMaxGoldCoins(5000);
    role::setMaxStone(5000);
    role::setMaxFood(5000);
    role::setGoldCoins(4000);
    role::setStone(4000);
    role::setFood(4000);
    role::setDiamond(100);
    controller::CityController::getInstance();
    open();
    // Drops the bytes written while opening, so the first call of sent gives only what the test
    // caused.
    fake().takeWritten();
}

void CityTest::TearDown() {
    // The input manager and the map are let go before the base tears down; the stage pointer is
    // held until the fixture itself is destroyed.
    input.reset();
    map.reset();
    FakeWireTest::TearDown();
}

std::vector<CityTest::Sent> CityTest::sent() {
    Bytes w = fake().takeWritten();
    std::vector<Sent> out;
    size_t i = 0;
    while (i + 4 <= w.size()) {
        // The size is little-endian and includes the four header bytes: 0x0A, 0x01 means 266, a
        // body of 262 bytes.
        size_t size = w[i + 2] | (w[i + 3] << 8);
        // A size under 4 cannot hold the header, and 0 would keep the loop on the same spot. A
        // packet cut short ends the reading too, and its bytes are gone, as they were already
        // taken.
        if (size < 4 || i + size > w.size()) break;
        out.push_back({w[i], Bytes(w.begin() + static_cast<long>(i) + 4, w.begin() + static_cast<long>(i + size))});
        i += size;
    }
    return out;
}

std::shared_ptr<view::layers::UILayer> CityTest::showCity() {
    managers::StageManager::showUILayer();
    auto layer = managers::StageManager::uiLayer();
    map = layer->cityMap();
    return layer;
}

void CityTest::clickAt(double x, double y) {
    input->pointerDown(0, x, y);
    input->pointerUp(0, x, y);
}

rt::Point CityTest::centreOf(const rt::DisplayObjectPtr& obj) const {
    rt::Rect b = obj->getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

void CityTest::click(const rt::DisplayObjectPtr& obj) {
    // A failed assertion leaves only this method; the calling test goes on.
    ASSERT_TRUE(obj);
    rt::Point c = centreOf(obj);
    clickAt(c.x, c.y);
}

void CityTest::runFor(int total, int ms) {
    // The last frame is shortened to fit: runFor(100) makes three of 33 ms and one of 1 ms.
    for (int t = 0; t < total; t += ms) frameAfter(std::min(ms, total - t));
}

void CityTest::setServerSeconds(uint32_t seconds) { model::global::ServerTimeData::updateServerTime(seconds); }

}  // namespace testsupport
