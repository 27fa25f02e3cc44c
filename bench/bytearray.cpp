// Little-endian reads out of a ByteArray compared with a plain copy of the same buffer.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/ByteArray.h"

namespace {

// Three loops go over buffers with the same 1 MiB of content and report bytes per second, so the
// cost of the reader's calls can be set against memcpy as the upper mark.
constexpr size_t kSize = 1 << 20;

std::vector<uint8_t> makeBuffer() {
    std::vector<uint8_t> v(kSize);
    // The cast keeps the low byte: 7, 138, then 269 - 256 = 13. As 131 is odd, all 256 values
    // occur before the pattern repeats.
    for (size_t i = 0; i < kSize; ++i) v[i] = static_cast<uint8_t>(i * 131u + 7u);
    return v;
}

// One u8, one u16 and one u32 per step (7 bytes), the shape of a typical message body.
void BM_ByteArrayMixedReads(benchmark::State& state) {
    rt::ByteArray ba(makeBuffer());
    for (auto _ : state) {
        // Without the rewind, every pass after the first would find nothing left to read.
        ba.setPosition(0);
        uint64_t sum = 0;
        // Makes 149796 steps and leaves the last 4 bytes unread, too few to matter in the byte
        // count below.
        while (ba.bytesAvailable() >= 7) {
            sum += ba.readUnsignedByte();
            sum += ba.readUnsignedShort();
            sum += ba.readUnsignedInt();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}
BENCHMARK(BM_ByteArrayMixedReads);

void BM_ByteArrayU32Reads(benchmark::State& state) {
    rt::ByteArray ba(makeBuffer());
    for (auto _ : state) {
        ba.setPosition(0);
        uint64_t sum = 0;
        while (ba.bytesAvailable() >= 4) sum += ba.readUnsignedInt();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}
BENCHMARK(BM_ByteArrayU32Reads);

void BM_Memcpy(benchmark::State& state) {
    std::vector<uint8_t> src = makeBuffer();
    std::vector<uint8_t> dst(kSize);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), kSize);
        benchmark::DoNotOptimize(dst.data());
        // Makes the compiler treat the copied bytes as read, so it can't drop the copy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}
BENCHMARK(BM_Memcpy);

}  // namespace

BENCHMARK_MAIN();
