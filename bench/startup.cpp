// Start-up of the game module to the server window with the packaged sample files, at 30 fps on a
// fake clock and a fake connection: the frames the chain needs and the wall time of its slowest
// frame (Application::step). The goal is no frame over 33 ms.
//
// The start-up fills process-wide state (configuration, language pack, screen layers), so the
// benchmark runs it once per process; run the program several times for a spread.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Main.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/display/Stage.h"
#include "platform/net/FakeSocket.h"
#include "view/login/ServerWin.h"

namespace {

constexpr int FRAME_MS = 33;
constexpr int MAX_FRAMES = 2000;

void BM_StartupToServerWindow(benchmark::State& state) {
    namespace fs = std::filesystem;
    using clock = std::chrono::steady_clock;
    rt::Application::resetForTests();
    rt::log::setLevel(rt::log::Level::Off);
    auto& app = rt::Application::instance();
    const fs::path storage = fs::temp_directory_path() / ("velmarch-bench-startup-" + std::to_string(::getpid()));
    fs::create_directories(storage);
    app.storage().setAppRoot(std::string(VELMARCH_SOURCE_DIR) + "/assets");
    app.storage().setStorageRoot(storage);
    managers::SocketManager::setSocketFactory([] { return std::make_unique<rt::net::FakeSocket>(); });

    int frames = 0;
    double slowestMs = 0, totalMs = 0;
    for (auto _ : state) {
        auto stage = rt::Stage::create(1136, 640);
        auto main = std::make_shared<Main>();
        main->start();
        stage->addChild(main);
        while (managers::StageManager::currentLayer() != managers::StageManager::serverWin() && frames < MAX_FRAMES) {
            app.fakeClock()->advance(FRAME_MS);
            const auto t0 = clock::now();
            app.step();
            const double ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
            slowestMs = std::max(slowestMs, ms);
            totalMs += ms;
            ++frames;
        }
        if (managers::StageManager::currentLayer() != managers::StageManager::serverWin())
            state.SkipWithError("the server window did not open");
        state.PauseTiming();
        stage->removeChild(main);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["slowest_frame_ms"] = slowestMs;
    state.counters["total_step_ms"] = totalMs;
    std::error_code ec;
    fs::remove_all(storage, ec);
}
BENCHMARK(BM_StartupToServerWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
