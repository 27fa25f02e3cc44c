#pragma once
// A clean runtime per test: fake clock, headless, singletons and static managers reset.
#include <gtest/gtest.h>

#include "platform/Application.h"

namespace testsupport {

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    rt::FakeClock& clock() { return *rt::Application::instance().fakeClock(); }
    rt::Application& app() { return rt::Application::instance(); }
    // Moves the clock by `ms` and runs one frame.
    void frameAfter(int32_t ms) {
        clock().advance(ms);
        app().step();
    }
};

// Runs every reset registered through ResetRegistrar (support/ResetRegistry.h).
void resetGameState();

}  // namespace testsupport
