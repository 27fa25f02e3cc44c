// N moving bitmaps: drawn through the display tree by the software renderer, against the same
// blits made straight into a framebuffer by the rasteriser (no tree), and against SDL's own
// surface blits. Compare items_per_second of the three at the same N; BM_TreeFullRedraw is the
// tree drawn whole each frame without change tracking, BM_TrackedAgainstFull draws each frame both
// ways and gives the ratio of the two.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/ChangeTracker.h"
#include "platform/display/Stage.h"
#include "platform/render/Raster.h"
#include "platform/render/SoftwareRenderer.h"

namespace {

constexpr int W = 800, H = 600, BW = 26, BH = 37;

std::shared_ptr<rt::BitmapData> bunny() {
    auto b = rt::BitmapData::create(BW, BH, true, 0);
    for (int y = 0; y < BH; ++y)
        for (int x = 0; x < BW; ++x) {
            bool body = (x - 13) * (x - 13) + (y - 24) * (y - 24) < 150 || (y < 16 && (x % 13 > 3 && x % 13 < 9));
            if (body) b->setPixel32(x, y, 0xFFF0F0F0u - uint32_t(y) * 0x010101u);
        }
    return b;
}

struct Mover {
    double x, y, vx, vy;
    void step() {
        x += vx;
        y += vy;
        vy += 0.75;
        if (x < 0 || x > W - BW) vx = -vx;
        if (y > H - BH) vy = -vy * 0.85, y = H - BH;
        if (y < 0) vy = 0, y = 0;
    }
};

std::vector<Mover> movers(int n) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> px(0, W - BW), py(0, H - BH), v(-5, 5);
    std::vector<Mover> m;
    for (int i = 0; i < n; ++i) m.push_back(Mover{px(rng), py(rng), v(rng), v(rng)});
    return m;
}

// N bunnies on a stage, and their moves.
struct Bunnies {
    std::shared_ptr<rt::Stage> stage = rt::Stage::create(W, H);
    std::vector<Mover> ms;
    std::vector<std::shared_ptr<rt::Bitmap>> sprites;

    explicit Bunnies(int n) : ms(movers(n)) {
        auto data = bunny();
        for (int i = 0; i < n; ++i) {
            sprites.push_back(std::make_shared<rt::Bitmap>(data));
            stage->addChild(sprites.back());
        }
    }
    void step() {
        for (size_t i = 0; i < sprites.size(); ++i) {
            ms[i].step();
            sprites[i]->setX(ms[i].x);
            sprites[i]->setY(ms[i].y);
        }
    }
};

void treeFrames(benchmark::State& state, bool fullRedraw) {
    const int n = int(state.range(0));
    Bunnies b(n);
    rt::SoftwareRenderer r;
    r.setFullRedraw(fullRedraw);
    int64_t stills = 0, drawn = 0;
    for (auto _ : state) {
        b.step();
        r.render(*b.stage);
        benchmark::DoNotOptimize(r.framebuffer().data());
        stills += r.stillPieces() > 0;
        drawn += r.drawnPixels();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
    // Frames drawn over a still picture, and the pixels a frame drew.
    state.counters["still_frames"] = benchmark::Counter(double(stills), benchmark::Counter::kAvgIterations);
    state.counters["drawn_px"] = benchmark::Counter(double(drawn), benchmark::Counter::kAvgIterations);
}

// What changed redrawn (everything, each frame), and the whole picture redrawn without tracking.
void BM_Tree(benchmark::State& state) { treeFrames(state, false); }
void BM_TreeFullRedraw(benchmark::State& state) { treeFrames(state, true); }

// The same frames drawn by a tracked renderer and by a full one in turn, each timed: the counter
// "tracked_over_full" is their ratio, measured side by side (a busy machine slows both alike).
// Goal: at most 1.10.
void BM_TrackedAgainstFull(benchmark::State& state) {
    const int n = int(state.range(0));
    Bunnies b(n);
    rt::SoftwareRenderer tracked, full;
    full.setFullRedraw(true);
    double trackedMs = 0, fullMs = 0;
    for (auto _ : state) {
        b.step();
        const auto t0 = std::chrono::steady_clock::now();
        tracked.render(*b.stage);
        const auto t1 = std::chrono::steady_clock::now();
        full.render(*b.stage);
        const auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(tracked.framebuffer().data());
        benchmark::DoNotOptimize(full.framebuffer().data());
        trackedMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        fullMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const double frames = double(state.iterations());
    state.counters["tracked_ms"] = trackedMs / frames;
    state.counters["full_ms"] = fullMs / frames;
    state.counters["tracked_over_full"] = fullMs > 0 ? trackedMs / fullMs : 0;
}

// The change tracking of a frame alone (no drawing): what a tracked frame adds to a full redraw.
void BM_TrackOnly(benchmark::State& state) {
    const int n = int(state.range(0));
    Bunnies b(n);
    rt::ChangeTracker tracker;
    std::vector<rt::raster::IRect> changed;
    for (auto _ : state) {
        b.step();
        changed.clear();
        tracker.collect(*b.stage, changed);
        benchmark::DoNotOptimize(changed.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
}

void BM_Direct(benchmark::State& state) {
    int n = int(state.range(0));
    auto data = bunny();
    auto ms = movers(n);
    rt::BitmapData fb(W, H, true, 0);
    rt::raster::IRect clip = rt::raster::IRect::full(fb);
    for (auto _ : state) {
        fb.fillRect(fb.rect(), 0xFF000000u);
        for (auto& m : ms) {
            m.step();
            rt::raster::drawBitmap(fb, *data, rt::Matrix::translation(m.x, m.y), rt::ColorTransform{}, clip);
        }
        benchmark::DoNotOptimize(fb.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
}

void BM_SdlSurface(benchmark::State& state) {
    int n = int(state.range(0));
    auto data = bunny();
    auto ms = movers(n);
    SDL_Surface* fb = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(data->data(), BW, BH, 32, BW * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_FillRect(fb, nullptr, 0xFF000000u);
        for (auto& m : ms) {
            m.step();
            SDL_Rect d{int(m.x), int(m.y), BW, BH};
            SDL_BlitSurface(src, nullptr, fb, &d);
        }
        benchmark::DoNotOptimize(fb->pixels);
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(fb);
    state.SetItemsProcessed(int64_t(state.iterations()) * n);
}

}  // namespace

BENCHMARK(BM_Tree)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeFullRedraw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackedAgainstFull)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Direct)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlSurface)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
