#include "platform/RandomSeed.h"

#include <atomic>
#include <random>

namespace rt {

namespace {
// Bit 32 set: fixed at the low 32 bits.
std::atomic<uint64_t> fixedSeed{0};
constexpr uint64_t kFixed = uint64_t{1} << 32;
}  // namespace

uint32_t randomSeed() {
    const uint64_t fixed = fixedSeed.load();
    if (fixed & kFixed) return static_cast<uint32_t>(fixed);
    return std::random_device{}();
}

void setRandomSeedForTests(std::optional<uint32_t> seed) { fixedSeed.store(seed ? kFixed | *seed : 0); }

}  // namespace rt
