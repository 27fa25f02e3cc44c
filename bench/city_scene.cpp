// The city scene at 1136 x 640 with every plot of the first city upgrading (bars ticking, pictures
// pulsing at build speed 150) and the boat's three mineral icons bobbing: one frame's update
// (Application::step on a fake 33 ms clock) plus a software render of the stage. Beside it, the
// bunnymark tree render with as many bitmaps as the city draws, in the same run: the counter
// "ratio_to_bunnymark" of BM_CityScene divides its time per frame by that one. "rss_mb" is the
// process's resident memory with the city built. Goals: well inside 33 ms (10 ms), at most 150 MB.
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
#include "view/layers/UILayer.h"

namespace {

constexpr int W = 1136, H = 640, FRAME_MS = 33;

double rssMb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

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
        rt::SoftwareRenderer r;
        r.render(*out.stage);
        out.draws = r.drawCount();
        out.ok = true;
        return out;
    }();
    return c;
}

double cityFrameMs = 0;

void BM_CityScene(benchmark::State& state) {
    City& c = city();
    if (!c.ok) {
        state.SkipWithError("the city could not be built");
        return;
    }
    auto& app = rt::Application::instance();
    rt::SoftwareRenderer r;
    using clock = std::chrono::steady_clock;
    double stepMs = 0, renderMs = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        app.fakeClock()->advance(FRAME_MS);
        app.step();
        const auto t1 = clock::now();
        r.render(*c.stage);
        benchmark::DoNotOptimize(r.framebuffer().data());
        stepMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        renderMs += std::chrono::duration<double, std::milli>(clock::now() - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["draws"] = static_cast<double>(c.draws);
    state.counters["rss_mb"] = rssMb();
    state.counters["update_ms"] = stepMs / n;
    state.counters["render_ms"] = renderMs / n;
    cityFrameMs = (stepMs + renderMs) / n;
}

// The bunnymark tree render with as many bitmaps as the city draws, at the city's size.
void BM_BunnymarkAsManyBitmaps(benchmark::State& state) {
    City& c = city();
    const int n = static_cast<int>(c.draws ? c.draws : 1);
    auto data = rt::BitmapData::create(26, 37, true, 0xFFF0F0F0u);
    auto stage = rt::Stage::create(W, H);
    std::vector<std::shared_ptr<rt::Bitmap>> sprites;
    for (int i = 0; i < n; ++i) {
        sprites.push_back(std::make_shared<rt::Bitmap>(data));
        sprites.back()->setX((i * 37) % (W - 26));
        sprites.back()->setY((i * 53) % (H - 37));
        stage->addChild(sprites.back());
    }
    rt::SoftwareRenderer r;
    int frame = 0;
    double totalMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        ++frame;
        for (int i = 0; i < n; ++i) sprites[static_cast<size_t>(i)]->setX((i * 37 + frame) % (W - 26));
        r.render(*stage);
        benchmark::DoNotOptimize(r.framebuffer().data());
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["bitmaps"] = n;
    // Run after BM_CityScene: the city's time per frame over this one's.
    const double bunnyMs = totalMs / static_cast<double>(state.iterations());
    if (cityFrameMs > 0 && bunnyMs > 0) state.counters["city_ratio"] = cityFrameMs / bunnyMs;
}

}  // namespace

BENCHMARK(BM_CityScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BunnymarkAsManyBitmaps)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
