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
#include "support/BenchScene.h"

namespace {


struct City {
    std::shared_ptr<rt::Stage> stage;
    size_t draws = 0;
    bool ok = false;
};

City& city() {
    static City c = [] {
        City out;
        model::global::GameConst::deviceType = model::global::GameConst::IPHONE5_A1429;
        out.stage = benchsupport::headlessStage();
        if (!out.stage || !benchsupport::loadConfig()) return out;
        managers::StageManager::init(out.stage);
        benchsupport::showUpgradingCity();
        auto& cache = *model::city::CityDataCache::getInstance();
        for (int32_t p = 17; p <= 19; ++p)
            cache.updateBuildingInfo(benchsupport::buildingRecord(p, p - 16, enums::BuildingStatusEnum::IDLE, 3));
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
