// The city scene of the city benchmark (every plot of the first city upgrading) alone, then the
// same city under the tutorial overlay showing a step into the city scene with two targets: the
// mask with two holes, the glow on both targets and the tap pointer. One frame is an update
// (Application::step on a fake 33 ms clock) plus a software render of the stage, either of what
// changed (argument 0) or of the whole picture (argument 1). The counter "overlay_ratio" of
// BM_CityUnderOverlay divides its time per frame by the city's alone in the same mode and run;
// "drawn_px" is the mean number of pixels a frame redraws; "still_pieces" of "pieces" are drawn
// from the renderer's still picture at the end. Goals: well inside 33 ms, at most 1.3
// times the city alone.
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
#include "model/config/guide/GuideStepVo.h"
#include "model/config/guide/GuideVo.h"
#include "view/layers/UILayer.h"
#include "view/story/GuideTalkWin.h"
#include "effect/GuideArrowEffect.h"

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

// Never destroyed: at exit the game's singletons go before function statics, and the scene's
// views reach for them as they are freed.
City& city() {
    static City& c = *new City([] {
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
        rt::SoftwareRenderer r;
        r.render(*out.stage);
        out.draws = r.drawCount();
        out.ok = true;
        return out;
    }());
    return c;
}

double drawnPixels = 0;

double frame(City& c, rt::SoftwareRenderer& r) {
    auto& app = rt::Application::instance();
    const auto t0 = std::chrono::steady_clock::now();
    app.fakeClock()->advance(FRAME_MS);
    app.step();
    r.render(*c.stage);
    benchmark::DoNotOptimize(r.framebuffer().data());
    drawnPixels += static_cast<double>(r.drawnPixels());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Per mode: 0 redraws what changed, 1 redraws the whole picture every frame.
double cityAloneMs[2] = {0, 0};

void BM_CityAlone(benchmark::State& state) {
    City& c = city();
    if (!c.ok) {
        state.SkipWithError("the city could not be built");
        return;
    }
    rt::SoftwareRenderer r;
    r.setFullRedraw(state.range(0) == 1);
    double total = 0;
    drawnPixels = 0;
    for (auto _ : state) total += frame(c, r);
    const double ms = total / static_cast<double>(state.iterations());
    cityAloneMs[state.range(0) == 1 ? 1 : 0] = ms;
    state.counters["frame_ms"] = ms;
    state.counters["drawn_px"] = drawnPixels / static_cast<double>(state.iterations());
}

void BM_CityUnderOverlay(benchmark::State& state) {
    City& c = city();
    if (!c.ok) {
        state.SkipWithError("the city could not be built");
        return;
    }
    auto step = std::make_shared<model::config::guide::GuideStepVo>();
    step->id = 1;
    step->window = 14;  // the city scene
    step->target = 14010;  // the town hall
    step->target2 = 14011;  // plot 2
    step->guideType = 1 | 8;  // the tap pointer, glowing
    step->completeEvent = 0;
    step->mask = true;
    auto guide = std::make_shared<model::config::guide::GuideVo>();
    guide->id = 1;
    guide->guideList.push_back(step);
    managers::StageManager::startGuide(guide);
    auto overlay = managers::StageManager::guideTalkWin();
    rt::SoftwareRenderer r;
    r.setFullRedraw(state.range(0) == 1);
    for (int i = 0; i < 30; ++i) frame(c, r);  // the fade-in and the pointer's delay
    if (!overlay->guidingTarget() || !overlay->guidingTarget2() || !overlay->guideArrow->parent()) {
        state.SkipWithError("the overlay found no targets in the city");
        return;
    }
    double total = 0;
    drawnPixels = 0;
    for (auto _ : state) total += frame(c, r);
    state.counters["drawn_px"] = drawnPixels / static_cast<double>(state.iterations());
    state.counters["still_pieces"] = static_cast<double>(r.stillPieces());
    state.counters["pieces"] = static_cast<double>(r.pieceCount());
    const double ms = total / static_cast<double>(state.iterations());
    state.counters["frame_ms"] = ms;
    const double alone = cityAloneMs[state.range(0) == 1 ? 1 : 0];
    if (alone > 0) state.counters["overlay_ratio"] = ms / alone;
    managers::StageManager::hideLayer(overlay);
}

}  // namespace

BENCHMARK(BM_CityAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CityUnderOverlay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
