// The story copy page at 1136 x 640 with every copy of chapter 1 open (20 marks, 20 bobbing
// markers) and its two clouds: a drag of 1000 px across the chapter map, 20 px a frame (a pointer
// move, the frame's update on a fake 33 ms clock with the cloud timer and the markers' frame calls,
// and a software render of the stage), then the release. "worst_frame_ms" is the slowest frame of
// the timed drags, after one untimed drag that makes the pictures and glyphs. Goal: well inside
// 33 ms at 30 fps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "platform/render/SoftwareRenderer.h"
#include "protocol/role/RoleMessage.h"
#include "view/army/StoryCopyPage.h"

namespace {

constexpr int W = 1136, H = 640, FRAME_MS = 33, STEPS = 50;
constexpr double STEP = 20, START_X = 1100, Y = 600;

struct Page {
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::InputManager> input;
    std::shared_ptr<view::army::StoryCopyPage> page;
};

Page& page() {
    static Page p = [] {
        Page out;
        rt::Application::resetForTests();
        auto& app = rt::Application::instance();
        rt::log::setLevel(rt::log::Level::Off);
        app.storage().setAppRoot(std::string(VELMARCH_SOURCE_DIR) + "/assets");
        model::global::GameConst::deviceType = model::global::GameConst::IPHONE5_A1429;
        out.stage = rt::Stage::create(W, H);
        managers::HeartbeatManager::init(out.stage.get());
        // Past the tutorial, and every copy of chapter 1 open and not finished.
        protocol::role::RoleMessage role;
        role.guideStep = 35;
        model::role::RoleDataCache::getInstance()->updateOtherInfo(role);
        for (int32_t id = 1; id <= 20; ++id) {
            auto row = std::make_shared<model::config::copy::CopyVo>();
            row->id = id;
            managers::ConfigDataCache::getInstance()->copyData.put(std::to_string(id), row);
        }
        out.page = std::make_shared<view::army::StoryCopyPage>();
        out.stage->addChild(out.page);
        out.input = std::make_unique<rt::InputManager>(out.stage);
        return out;
    }();
    return p;
}

void BM_CopyMapDragWithCloudsAndMarkers(benchmark::State& state) {
    Page& p = page();
    auto& app = rt::Application::instance();
    rt::SoftwareRenderer r;
    using clock = std::chrono::steady_clock;
    double worst = 0, total = 0;
    int frames = 0;
    auto drag = [&](bool timed) {
        p.input->pointerDown(0, START_X, Y);
        for (int i = 1; i <= STEPS; ++i) {
            const auto t0 = clock::now();
            // Back and forth, so that each drag covers the same stretch of the map.
            const double x = START_X - STEP * (i <= STEPS / 2 ? i : STEPS - i);
            p.input->pointerMove(0, x, Y);
            app.fakeClock()->advance(FRAME_MS);
            app.step();
            r.render(*p.stage);
            benchmark::DoNotOptimize(r.framebuffer().data());
            if (!timed) continue;
            const double ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        }
        app.fakeClock()->advance(400);
        p.input->pointerUp(0, START_X, Y);
    };
    drag(false);
    for (auto _ : state) drag(true);
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = frames ? total / frames : 0;
    state.counters["markers"] = static_cast<double>(p.page->markers().size());
    state.counters["clouds"] = static_cast<double>(p.page->clouds().size());
}

}  // namespace

BENCHMARK(BM_CopyMapDragWithCloudsAndMarkers)->Unit(benchmark::kMillisecond)->Iterations(4);

BENCHMARK_MAIN();
