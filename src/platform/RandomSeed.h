#pragma once
// The seed of the program's random engines (falling leaves, sparks, flying stones, tips, random
// names, a battle's even choices): a fresh one from the device, unless a test fixed it so that
// what is drawn depends on the test's input only.
#include <cstdint>
#include <optional>

namespace rt {

uint32_t randomSeed();
// Test-only: every later randomSeed() returns `seed`; nullopt gives fresh seeds again.
void setRandomSeedForTests(std::optional<uint32_t> seed);

}  // namespace rt
