// The building window's info page at 1136 x 640 over the city: showBuildingInfo for each of the
// nine building types in turn (tabs, picture, level, description, upgrade state and the type's
// panel), and the same followed by a software render of the stage. Goal: each well inside a
// frame (5 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "controller/CityController.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "events/ConfigEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/global/GameConst.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/role/RoleMessage.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/render/SoftwareRenderer.h"
#include "view/build/BuildWin.h"
#include "view/layers/UILayer.h"

namespace {

constexpr int W = 1136, H = 640, FRAME_MS = 33;

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct City {
    std::shared_ptr<rt::Stage> stage;
    size_t draws = 0;
    bool ok = false;
};

City& city() {
    static City c = [] {
        City out;
        rt::Application::resetForTests();  // headless, on a fake clock
        auto& app = rt::Application::instance();
        rt::log::setLevel(rt::log::Level::Off);
        const std::string assets = std::string(VELMARCH_SOURCE_DIR) + "/assets";
        app.storage().setAppRoot(assets);
        model::global::GameConst::deviceType = model::global::GameConst::IPHONE5_A1429;
        if (!managers::LanguageManager::handlePack(readFile(assets + "/language/zh_CN.zip"))) return out;
        out.stage = rt::Stage::create(W, H);
        managers::HeartbeatManager::init(out.stage.get());
        auto* config = managers::ConfigDataCache::getInstance();
        bool complete = false;
        config->addEventListener(events::ConfigEvent::COMPLETE, &out, "done", [&](rt::Event&) { complete = true; });
        config->init();
        for (int i = 0; i < 200 && !complete; ++i) {
            app.fakeClock()->advance(FRAME_MS);
            app.step();
        }
        if (!complete) return out;
        managers::StageManager::init(out.stage);
        // The role as the game server reports it: past the tutorial, five builders.
        protocol::role::RoleMessage other(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_OTHERDATA);
        other.guideStep = 35;
        other.numWorkers = 5;
        model::role::RoleDataCache::getInstance()->updateOtherInfo(other);
        model::global::ServerTimeData::updateServerTime(100000);
        controller::CityController::getInstance();
        auto& cache = *model::city::CityDataCache::getInstance();
        auto rec = [](int32_t position, int32_t id, int32_t status, int32_t level) {
            auto b = std::make_shared<protocol::city::BuildingMessage>();
            b->position = position, b->id = id, b->status = status, b->level = level, b->landState = 2;
            b->buildRemainTime = 3600, b->lastUpdateTime = 100000;
            return b;
        };
        cache.updateBuildingInfo(rec(39, enums::BuildingEnum::TOWN_HALL, enums::BuildingStatusEnum::UPGRADE, 10));
        cache.updateBuildingInfo(rec(38, enums::BuildingEnum::WALL, enums::BuildingStatusEnum::UPGRADE, 5));
        cache.updateBuildingInfo(rec(37, enums::BuildingEnum::PORT, enums::BuildingStatusEnum::UPGRADE, 5));
        for (int32_t p = 1; p <= 16; ++p)
            cache.updateBuildingInfo(rec(p, 4 + (p % 6), enums::BuildingStatusEnum::UPGRADE, 1 + p % 9));
        model::worldMap::WorldMapDataCache::getInstance()->updateMineralCollectable(true, true, true);
        managers::StageManager::showUILayer();
        for (int32_t p = 17; p <= 19; ++p) cache.updateBuildingInfo(rec(p, p - 16, enums::BuildingStatusEnum::IDLE, 3));
        auto layer = managers::StageManager::uiLayer();
        layer->buildWin()->infoPage()->showBuildingInfo(39);
        layer->open(layer->buildWin(), false);
        rt::SoftwareRenderer r;
        r.render(*out.stage);
        out.draws = r.drawCount();
        out.ok = true;
        return out;
    }();
    return c;
}


// Positions of the nine types: the town hall, wall and port at their places, the rest on plots.
const int32_t POSITIONS[] = {39, 38, 37, 1, 2, 3, 4, 5, 6};

void BM_ShowBuildingInfo(benchmark::State& state) {
    City& c = city();
    if (!c.ok) {
        state.SkipWithError("the city could not be built");
        return;
    }
    auto page = managers::StageManager::uiLayer()->buildWin()->infoPage();
    size_t i = 0;
    for (auto _ : state) {
        page->showBuildingInfo(POSITIONS[i++ % 9]);
        benchmark::DoNotOptimize(page->detailInfo());
    }
}
BENCHMARK(BM_ShowBuildingInfo)->Unit(benchmark::kMillisecond);

void BM_ShowBuildingInfoAndRender(benchmark::State& state) {
    City& c = city();
    if (!c.ok) {
        state.SkipWithError("the city could not be built");
        return;
    }
    auto page = managers::StageManager::uiLayer()->buildWin()->infoPage();
    rt::SoftwareRenderer r;
    size_t i = 0;
    for (auto _ : state) {
        page->showBuildingInfo(POSITIONS[i++ % 9]);
        r.render(*c.stage);
        benchmark::DoNotOptimize(r.framebuffer().data());
    }
}
BENCHMARK(BM_ShowBuildingInfoAndRender)->Unit(benchmark::kMillisecond);

// The tavern's panel redrawn whole: every hero card against the recruit limit and the hero cache.
void BM_TavernRedraw(benchmark::State& state) {
    City& c = city();
    if (!c.ok) {
        state.SkipWithError("the city could not be built");
        return;
    }
    auto page = managers::StageManager::uiLayer()->buildWin()->infoPage();
    page->showBuildingInfo(6);
    auto panel = page->detailInfo();
    const auto tavern = page->building();
    for (auto _ : state) {
        panel->setBuilding(tavern);
        benchmark::DoNotOptimize(panel->viewComponent());
    }
}
BENCHMARK(BM_TavernRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
