// The world-map page on the packaged sample map at 1136 x 640: a drag across 50 cell borders, one
// border per frame (a pointer move of 160 px, the frame's update on a fake 33 ms clock and a
// software render of the stage), then the release with its one batch. "worst_frame_ms" is the
// slowest frame of the timed drags, after one untimed drag that makes the pictures and glyphs.
// Goal: well inside 33 ms at 30 fps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "controller/WorldMapController.h"
#include "managers/HeartbeatManager.h"
#include "model/global/GameConst.h"
#include "model/global/ServerTimeData.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "platform/render/SoftwareRenderer.h"
#include "view/worldMap/WorldMap.h"

namespace {

constexpr int W = 1136, H = 640, FRAME_MS = 33, BORDERS = 50;

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Page {
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::InputManager> input;
    std::shared_ptr<view::worldMap::WorldMap> page;
    bool ok = false;
};

Page& page() {
    static Page p = [] {
        Page out;
        rt::Application::resetForTests();
        auto& app = rt::Application::instance();
        rt::log::setLevel(rt::log::Level::Off);
        const std::string assets = std::string(VELMARCH_SOURCE_DIR) + "/assets";
        app.storage().setAppRoot(assets);
        model::global::GameConst::deviceType = model::global::GameConst::IPHONE5_A1429;
        out.stage = rt::Stage::create(W, H);
        managers::HeartbeatManager::init(out.stage.get());
        model::global::ServerTimeData::updateServerTime(100000);
        auto* map = model::worldMap::WorldMapDataCache::getInstance();
        map->handleMapFile(std::make_shared<rt::ByteArray>(readFile(assets + "/config/velmarch_01.map")));
        if (map->numCols() == 0) return out;
        controller::WorldMapController::getInstance();
        out.page = std::make_shared<view::worldMap::WorldMap>();
        out.page->setX(88);
        out.stage->addChild(out.page);
        out.input = std::make_unique<rt::InputManager>(out.stage);
        out.ok = true;
        return out;
    }();
    return p;
}

void BM_WorldMapDragAcross50Borders(benchmark::State& state) {
    Page& p = page();
    if (!p.ok) {
        state.SkipWithError("the map page could not be built");
        return;
    }
    auto& app = rt::Application::instance();
    rt::SoftwareRenderer r;
    using clock = std::chrono::steady_clock;
    double worst = 0, total = 0;
    int frames = 0;
    // One drag first, untimed: the pictures and glyphs are made when first drawn.
    p.page->updateScrollPosition(0, 4000);
    p.input->pointerDown(0, 600, 300);
    for (int i = 1; i <= BORDERS; ++i) {
        p.input->pointerMove(0, 600 - 160.0 * i, 300);
        r.render(*p.stage);
    }
    p.input->pointerUp(0, 600 - 160.0 * BORDERS, 300);
    for (auto _ : state) {
        p.page->updateScrollPosition(0, 4000);
        p.input->pointerDown(0, 600, 300);
        for (int i = 1; i <= BORDERS; ++i) {
            const auto t0 = clock::now();
            p.input->pointerMove(0, 600 - 160.0 * i, 300);
            app.fakeClock()->advance(FRAME_MS);
            app.step();
            r.render(*p.stage);
            benchmark::DoNotOptimize(r.framebuffer().data());
            const double ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        }
        p.input->pointerUp(0, 600 - 160.0 * BORDERS, 300);
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = frames ? total / frames : 0;
}

}  // namespace

BENCHMARK(BM_WorldMapDragAcross50Borders)->Unit(benchmark::kMillisecond)->Iterations(4);

BENCHMARK_MAIN();
