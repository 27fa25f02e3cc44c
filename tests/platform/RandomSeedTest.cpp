/*
 * Checks that a fixed seed, zero included, is returned on repeated calls until it is cleared with
 * nullopt.
 */
#include "platform/RandomSeed.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RandomSeedTest, AFixedSeedHoldsUntilClearedThenTheDeviceGivesFreshOnes) {
    rt::setRandomSeedForTests(0);  // zero is a seed like any other, not "none"
    EXPECT_EQ(rt::randomSeed(), 0u);
    rt::setRandomSeedForTests(0xFFFFFFFFu);
    EXPECT_EQ(rt::randomSeed(), 0xFFFFFFFFu);
    EXPECT_EQ(rt::randomSeed(), 0xFFFFFFFFu);
    rt::setRandomSeedForTests(std::nullopt);
    std::set<uint32_t> fresh;
    for (int i = 0; i < 8; ++i) fresh.insert(rt::randomSeed());
    // Random draws may repeat, so two distinct values among eight are enough.
    EXPECT_GT(fresh.size(), 1u);
    // The override outlives this test, so later tests in the same process start from a fixed seed.
    rt::setRandomSeedForTests(20151);
}

}  // namespace
