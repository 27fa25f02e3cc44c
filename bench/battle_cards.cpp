// The battle cards at work: rounds of five fighting lines whose troops walk and strike, charge and
// shoot (swords, spears, bows), opened by an area skill on all five enemies from each side, each
// frame stepped on a fake 33 ms clock and drawn by the software renderer. Between rounds the
// window stands idle for as many frames, so one run measures both. Goal: the worst fighting frame
// well inside 33 ms (30 fps); the counters give the mean fighting and idle frames and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "support/BattleBench.h"

namespace {

constexpr int IDLE_FRAMES = 60;

void BM_BattleCardsFiveLinesAndAnAreaSkill(benchmark::State& state) {
    // Infantry swords, cavalry spear charges, archer bows; the hurricane: an explosion on every target.
    bench::BattleBench b({1, 5, 8}, 1020, 600);
    using clock = std::chrono::steady_clock;
    double worstFight = 0, fightTotal = 0, idleTotal = 0;
    int fightFrames = 0, idleFrames = 0, idle = 0;
    for (auto _ : state) {
        if (!b.win->isPlayingFight() && ++idle > IDLE_FRAMES) {
            idle = 0;
            b.win->playRound(bench::BattleBench::round());
        }
        const bool fighting = b.win->isPlayingFight();
        const auto t0 = clock::now();
        b.frame();
        benchmark::DoNotOptimize(b.renderer.framebuffer().data());
        const double ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
        if (fighting) {
            worstFight = std::max(worstFight, ms);
            fightTotal += ms;
            ++fightFrames;
        } else {
            idleTotal += ms;
            ++idleFrames;
        }
    }
    const double fightMean = fightFrames ? fightTotal / fightFrames : 0;
    const double idleMean = idleFrames ? idleTotal / idleFrames : 0;
    state.counters["worst_fight_frame_ms"] = worstFight;
    state.counters["mean_fight_frame_ms"] = fightMean;
    state.counters["mean_idle_frame_ms"] = idleMean;
    state.counters["fight_to_idle"] = idleMean > 0 ? fightMean / idleMean : 0;
}
BENCHMARK(BM_BattleCardsFiveLinesAndAnAreaSkill)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace

BENCHMARK_MAIN();
