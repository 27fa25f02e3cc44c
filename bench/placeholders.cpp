// Cost of drawing placeholder pictures: a screen-sized panel, a button, an icon with its game icon
// and a city building, as start-up and the city draw them the first time each name is used.
#include <benchmark/benchmark.h>

#include "platform/Application.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/PlaceholderPainter.h"
#include "platform/assets/PlaceholderStyle.h"

namespace {

void drawPlaceholder(benchmark::State& state, const char* name, int w, int h, const char* icon) {
    rt::Application::instance().storage().setAppRoot(VELMARCH_SOURCE_DIR "/assets");
    auto style = rt::PlaceholderStyles::infer(name);
    auto mask = icon ? rt::AssetLibrary::iconMask(icon) : nullptr;
    for (auto _ : state) benchmark::DoNotOptimize(rt::PlaceholderPainter::paint(name, w, h, style, mask.get(), false));
    state.SetItemsProcessed(state.iterations() * int64_t(w) * h);
}

void BM_ScreenPanel(benchmark::State& s) { drawPlaceholder(s, "com.x.ServerWinBackground", 1136, 640, nullptr); }
void BM_Button(benchmark::State& s) { drawPlaceholder(s, "com.x.CommonGreenButton", 160, 56, nullptr); }
void BM_IconWithGameIcon(benchmark::State& s) { drawPlaceholder(s, "com.x.ResourceIcon2", 48, 48, "wheat"); }
void BM_CityBuilding(benchmark::State& s) { drawPlaceholder(s, "com.x.BuildingLandscape1", 300, 300, nullptr); }
BENCHMARK(BM_ScreenPanel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Button)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconWithGameIcon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityBuilding)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
