// Reading a 512 x 512 cell world map file (the largest grid the server's 9-bit cell coordinates can
// address) into the grid. Goal: well under 100 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "model/worldMap/WorldMapDataCache.h"

namespace {

// Writes a 16-byte head, with the size in pixels at 160 per cell, then 7 bytes per cell, row by
// row: 1835024 bytes for 512 x 512.
std::vector<uint8_t> mapFile(int cols, int rows) {
    std::vector<uint8_t> b = {0, 0, 0, 0, 2, 0, 'b', 'g'};
    // Lowest byte first: 512 * 160 = 81920 becomes 0, 64, 1, 0.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    put32(static_cast<uint32_t>(cols * 160));
    put32(static_cast<uint32_t>(rows * 160));
    // Cell x = 300, y = 2 gives 44, 1, 2, 0, 0, 3, 1: 302 % 7 is not 0, and 1 + 9302 % 12 is 3.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            b.insert(b.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(y),
                               static_cast<uint8_t>(y >> 8), static_cast<uint8_t>((x + y) % 7 == 0),
                               static_cast<uint8_t>(1 + (x * 31 + y) % 12), 1});
    return b;
}

void BM_ReadMapFile512(benchmark::State& state) {
    const std::vector<uint8_t> bytes = mapFile(512, 512);
    for (auto _ : state) {
        // Wrapped anew in each iteration, so that every read starts at the first byte.
        rt::ByteArray in(bytes);
        auto file = model::worldMap::WorldMapDataCache::readMapFile(in);
        if (!file || file->rows.size() != 512) state.SkipWithError("map file refused");
        benchmark::DoNotOptimize(file);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadMapFile512)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
