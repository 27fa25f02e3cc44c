/*
 * Builds a running game without a window or a server, in steps that share the application and the
 * managers' single instances. headlessStage comes first, as it puts the application on the fake
 * clock that loadConfig then steps until the tables report completion. showUpgradingCity writes
 * records straight into the role and city caches and shows the UI layer last, when the data is in
 * place.
 */
#include "support/BenchScene.h"

#include <fstream>
#include <iterator>

#include "controller/CityController.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "events/ConfigEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "protocol/ReplyCommand.h"
#include "protocol/role/RoleMessage.h"

namespace benchsupport {

// A file that cannot be opened gives an empty vector, with no error of its own.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::shared_ptr<rt::Stage> headlessStage() {
    rt::Application::resetForTests();  // headless, on a fake clock
    auto& app = rt::Application::instance();
    rt::log::setLevel(rt::log::Level::Off);
    const std::string assets = std::string(VELMARCH_SOURCE_DIR) + "/assets";
    app.storage().setAppRoot(assets);
    if (!managers::LanguageManager::handlePack(readFile(assets + "/language/zh_CN.zip"))) return nullptr;
    auto stage = rt::Stage::create(W, H);
    managers::HeartbeatManager::init(stage.get());
    return stage;
}

bool loadConfig() {
    auto& app = rt::Application::instance();
    auto* config = managers::ConfigDataCache::getInstance();
    bool complete = false;
    int owner = 0;
    // Registered before init(), so a completion sent during that call is not missed. The address
    // of owner only identifies this listener for its removal.
    config->addEventListener(events::ConfigEvent::COMPLETE, &owner, "done", [&](rt::Event&) { complete = true; });
    config->init();
    for (int i = 0; i < 200 && !complete; ++i) {
        app.fakeClock()->advance(FRAME_MS);
        app.step();
    }
    // The lambda refers to locals of this function, so it must not stay registered after the
    // return, on a timeout either.
    config->removeEventListener(events::ConfigEvent::COMPLETE, &owner, "done");
    return complete;
}

std::shared_ptr<protocol::city::BuildingMessage> buildingRecord(int32_t position, int32_t id, int32_t status, int32_t level) {
    auto b = std::make_shared<protocol::city::BuildingMessage>();
    b->position = position, b->id = id, b->status = status, b->level = level, b->landState = 2;
    b->buildRemainTime = 3600, b->lastUpdateTime = 100000;
    return b;
}

void showUpgradingCity() {
    // The role as the game server reports it: past the tutorial, five builders.
    protocol::role::RoleMessage other(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_OTHERDATA);
    other.guideStep = 35;
    other.numWorkers = 5;
    model::role::RoleDataCache::getInstance()->updateOtherInfo(other);
    // Equal to lastUpdateTime in buildingRecord, so none of the 3600 s has passed.
    model::global::ServerTimeData::updateServerTime(100000);
    controller::CityController::getInstance();
    auto& cache = *model::city::CityDataCache::getInstance();
    const auto rec = buildingRecord;
    cache.updateBuildingInfo(rec(39, enums::BuildingEnum::TOWN_HALL, enums::BuildingStatusEnum::UPGRADE, 10));
    cache.updateBuildingInfo(rec(38, enums::BuildingEnum::WALL, enums::BuildingStatusEnum::UPGRADE, 5));
    cache.updateBuildingInfo(rec(37, enums::BuildingEnum::PORT, enums::BuildingStatusEnum::UPGRADE, 5));
    // Ids run through 4 to 9 and levels through 1 to 9: plot 16 gets id 8 and level 8.
    for (int32_t p = 1; p <= 16; ++p)
        cache.updateBuildingInfo(rec(p, 4 + (p % 6), enums::BuildingStatusEnum::UPGRADE, 1 + p % 9));
    model::worldMap::WorldMapDataCache::getInstance()->updateMineralCollectable(true, true, true);
    managers::StageManager::showUILayer();
}

}  // namespace benchsupport
