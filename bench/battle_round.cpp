// The battle window playing rounds of five fighting lines (two skills on five targets each, then
// five fights at once) with the leaves of grass land drifting, each frame stepped on a fake 33 ms
// clock and drawn by the software renderer. Goal: the worst frame well inside 33 ms (30 fps).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "support/BattleBench.h"

namespace {

void BM_BattleRoundFiveLines(benchmark::State& state) {
    bench::BattleBench b({1, 2, 3}, 1, 200);
    using clock = std::chrono::steady_clock;
    double worst = 0, total = 0;
    int idle = 0;
    for (auto _ : state) {
        if (!b.win->isPlayingFight() && ++idle > 30) {
            idle = 0;
            b.win->playRound(bench::BattleBench::round());
        }
        const auto t0 = clock::now();
        b.frame();
        benchmark::DoNotOptimize(b.renderer.framebuffer().data());
        const double ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
        worst = std::max(worst, ms);
        total += ms;
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BattleRoundFiveLines)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
