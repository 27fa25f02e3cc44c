// The city scene at 1136 x 640 with every plot of the first city upgrading (bars ticking, pictures
// pulsing at build speed 150) and the boat's three mineral icons bobbing: one frame's update
// (Application::step on a fake 33 ms clock) plus a software render of the stage. Beside it, the
// bunnymark tree render with as many bitmaps as the city draws, in the same run: the counter
// "ratio_to_bunnymark" of BM_CityScene divides its time per frame by that one. "rss_mb" is the
// process's resident memory with the city built. Goals: well inside 33 ms (10 ms), at most 120 MB.
// BM_CityMemory reports what holds that memory, by kind (in MB unless named otherwise): the
// library's decoded pictures, its placeholder pictures and icon masks, the other pictures (text
// fields' and drawn ones), the glyph cache and the open fonts, the configuration tables (the heap
// their loading kept), sound, and the display tree (its objects, and the heap the city's building
// kept besides pictures).
#include <benchmark/benchmark.h>

#include <malloc.h>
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
#include "platform/assets/AssetLibrary.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "view/layers/UILayer.h"
#include "support/BenchScene.h"

namespace {

using benchsupport::FRAME_MS;
using benchsupport::H;
using benchsupport::W;

double rssMb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}


constexpr double MB = 1024.0 * 1024.0;

// The heap in use (small blocks and mapped ones).
double heapBytes() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

size_t treeObjects(const rt::DisplayObject& o) {
    size_t n = 1;
    if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
        for (int i = 0; i < c->numChildren(); ++i) n += treeObjects(*c->getChildAt(i));
    return n;
}

struct City {
    std::shared_ptr<rt::Stage> stage;
    size_t draws = 0;
    bool ok = false;
    double configHeap = 0;     // what loading the configuration tables kept on the heap
    double cityHeap = 0;       // what building the city kept on the heap, pictures included
    double cityPictures = 0;   // the pictures' part of it
};

City& city() {
    static City c = [] {
        City out;
        model::global::GameConst::deviceType = model::global::GameConst::IPHONE5_A1429;
        out.stage = benchsupport::headlessStage();
        if (!out.stage) return out;
        const double beforeConfig = heapBytes();
        if (!benchsupport::loadConfig()) return out;
        out.configHeap = heapBytes() - beforeConfig;
        const double beforeCity = heapBytes();
        const double picturesBefore = static_cast<double>(rt::BitmapData::liveBytes());
        managers::StageManager::init(out.stage);
        benchsupport::showUpgradingCity();
        rt::SoftwareRenderer r;
        r.render(*out.stage);
        out.cityHeap = heapBytes() - beforeCity;
        out.cityPictures = static_cast<double>(rt::BitmapData::liveBytes()) - picturesBefore;
        out.draws = r.drawCount();
        out.ok = true;
        return out;
    }();
    return c;
}

// The city, or null when it could not be built (the benchmark then reports that).
City* builtCity(benchmark::State& state) {
    City& c = city();
    if (c.ok) return &c;
    state.SkipWithError("the city could not be built");
    return nullptr;
}

double cityFrameMs = 0;

void BM_CityScene(benchmark::State& state) {
    City* built = builtCity(state);
    if (!built) return;
    City& c = *built;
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

// What holds the memory of the city scene, by kind.
void BM_CityMemory(benchmark::State& state) {
    City* built = builtCity(state);
    if (!built) return;
    City& c = *built;
    // The city as it stands a few seconds after it opened: what nothing shows has been let go.
    auto& app = rt::Application::instance();
    rt::SoftwareRenderer r;
    for (uint64_t i = 0; i <= rt::Application::UNSHOWN_PICTURE_FRAMES; ++i) {
        app.fakeClock()->advance(FRAME_MS);
        app.step();
        r.render(*c.stage);
    }
    for (auto _ : state) benchmark::DoNotOptimize(rt::BitmapData::liveBytes());
    const auto lib = rt::AssetLibrary::memoryUse();
    const double pictures = static_cast<double>(rt::BitmapData::liveBytes());
    const double library = static_cast<double>(lib.decodedBytes + lib.placeholderBytes + lib.iconBytes);
    state.counters["rss_mb"] = rssMb();
    state.counters["heap_mb"] = heapBytes() / MB;
    state.counters["decoded_pictures_mb"] = static_cast<double>(lib.decodedBytes) / MB;
    state.counters["decoded_pictures"] = static_cast<double>(lib.decodedCount);
    state.counters["placeholder_pictures_mb"] = static_cast<double>(lib.placeholderBytes) / MB;
    state.counters["placeholder_pictures"] = static_cast<double>(lib.placeholderCount);
    state.counters["icon_masks_mb"] = static_cast<double>(lib.iconBytes) / MB;
    state.counters["other_pictures_mb"] = (pictures - library) / MB;
    state.counters["glyph_cache_mb"] = static_cast<double>(rt::TextLayout::glyphCacheBytes()) / MB;
    state.counters["glyphs"] = static_cast<double>(rt::TextLayout::glyphCacheCount());
    state.counters["open_fonts"] = static_cast<double>(rt::FontLibrary::openFontCount());
    state.counters["config_tables_mb"] = c.configHeap / MB;
    const double sound = static_cast<double>(rt::audio::Sound::liveBytes()) +
                         (rt::audio::Audio::isOpen() ? static_cast<double>(rt::audio::Audio::backend().decodedBytes()) : 0);
    state.counters["sound_mb"] = sound / MB;
    state.counters["display_objects"] = static_cast<double>(treeObjects(*c.stage));
    state.counters["display_tree_mb"] = (c.cityHeap - c.cityPictures) / MB;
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
BENCHMARK(BM_CityMemory)->Iterations(1);
BENCHMARK(BM_BunnymarkAsManyBitmaps)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
