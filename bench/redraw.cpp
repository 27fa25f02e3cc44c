// The cost of drawing a frame of the server window (1136 x 640, reached through the start-up chain
// on a fake clock and a fake connection) with the renderer that redraws only what changed, against
// a full redraw of the same scene in the same run:
//   still         nothing changes                       goal: <= 5% of a full redraw
//   one_button    the Enter button runs its click-scale  goal: <= 25%
//   whole_screen  everything shifts a pixel every frame  goal: within 10% of a full redraw
// Each iteration draws the frame with both renderers and times each; the counters give the mean
// time per frame of each (µs) and the tracked frame's share of the full one (%). Only drawing is
// timed: the frame's changes (tween steps, moves) are made with the timer paused.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Main.h"
#include "effect/ClickScaleEffect.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/display/Stage.h"
#include "platform/net/FakeSocket.h"
#include "platform/render/SoftwareRenderer.h"
#include "view/login/ServerWin.h"

namespace {

constexpr int FRAME_MS = 33;

// The server window on its stage, made once per process (the start-up fills process-wide state).
struct ServerWindowScene {
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<Main> main;
    bool ready = false;

    ServerWindowScene() {
        namespace fs = std::filesystem;
        rt::Application::resetForTests();
        rt::log::setLevel(rt::log::Level::Off);
        auto& app = rt::Application::instance();
        const fs::path storage = fs::temp_directory_path() / ("velmarch-bench-redraw-" + std::to_string(::getpid()));
        fs::create_directories(storage);
        app.storage().setAppRoot(std::string(VELMARCH_SOURCE_DIR) + "/assets");
        app.storage().setStorageRoot(storage);
        managers::SocketManager::setSocketFactory([] { return std::make_unique<rt::net::FakeSocket>(); });
        stage = rt::Stage::create(1136, 640);
        main = std::make_shared<Main>();
        main->start();
        stage->addChild(main);
        for (int frames = 0; frames < 2000 && !(ready = managers::StageManager::currentLayer() ==
                                                          managers::StageManager::serverWin());
             ++frames)
            step();
        // Let what opens with the window settle.
        for (int i = 0; i < 60; ++i) step();
    }
    void step() {
        auto& app = rt::Application::instance();
        app.fakeClock()->advance(FRAME_MS);
        app.step();
    }
};

ServerWindowScene& scene() {
    static ServerWindowScene s;
    return s;
}

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Runs the benchmark loop: `change` makes the frame's change (untimed), then both renderers draw.
template <class Change>
void compare(benchmark::State& state, Change change) {
    ServerWindowScene& s = scene();
    if (!s.ready) {
        state.SkipWithError("the server window did not open");
        return;
    }
    rt::SoftwareRenderer tracked, full;
    full.setFullRedraw(true);
    tracked.render(*s.stage);
    full.render(*s.stage);
    double trackedUs = 0, fullUs = 0;
    int64_t drawn = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        change(s);
        state.ResumeTiming();
        auto t0 = Clock::now();
        tracked.render(*s.stage);
        auto t1 = Clock::now();
        full.render(*s.stage);
        auto t2 = Clock::now();
        trackedUs += micros(t1 - t0);
        fullUs += micros(t2 - t1);
        drawn += tracked.drawnPixels();
        ++frames;
    }
    if (frames == 0) return;
    state.counters["tracked_us"] = trackedUs / double(frames);
    state.counters["full_us"] = fullUs / double(frames);
    state.counters["share_pct"] = fullUs > 0 ? 100.0 * trackedUs / fullUs : 0;
    state.counters["drawn_px"] = double(drawn) / double(frames);
}

void BM_ServerWindowStill(benchmark::State& state) {
    compare(state, [](ServerWindowScene&) {});
}
BENCHMARK(BM_ServerWindowStill)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ServerWindowOneButton(benchmark::State& state) {
    int frame = 0;
    compare(state, [&frame](ServerWindowScene& s) {
        // A press every 8 frames: 0.1 s down, 0.1 s back, as the button's effect runs.
        auto button = managers::StageManager::serverWin()->pbEnterGame;
        if (frame++ % 8 == 0) {
            rt::Rect b = button->getBounds(button->parent());
            effect::ClickScaleEffect::startEffect(button, rt::Point{b.x + b.width / 2, b.y + b.height / 2},
                                                  rt::Point{0.9, 0.9});
        }
        s.step();
    });
}
BENCHMARK(BM_ServerWindowOneButton)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ServerWindowWholeScreen(benchmark::State& state) {
    int frame = 0;
    // Everything on the stage shifts by a pixel and back.
    compare(state, [&frame](ServerWindowScene& s) { s.stage->setX(frame++ % 2 == 0 ? 1 : 0); });
}
BENCHMARK(BM_ServerWindowWholeScreen)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
