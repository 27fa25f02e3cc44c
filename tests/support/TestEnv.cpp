#include "support/TestEnv.h"

#include <cstdlib>
#include <vector>

#include "managers/HeartbeatManager.h"
#include "model/global/GameConst.h"
#include "platform/RandomSeed.h"
#include "support/ResetRegistry.h"

namespace testsupport {
namespace {
// Every test program runs headless: no window, no audio device.
const bool headlessEnv = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
ResetRegistrar coreResets([] {
    // The random engines start from one seed in every test program (each one is seeded at its
    // first use), so what they draw comes from the test's steps.
    rt::setRandomSeedForTests(20151);
    managers::HeartbeatManager::resetForTests();
    model::global::GameConst::resetForTests();
});
}  // namespace

ResetRegistrar::ResetRegistrar(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void runRegisteredResets() {
    for (auto& r : resets()) r();
}

void resetGameState() { runRegisteredResets(); }

void RuntimeTest::SetUp() {
    rt::Application::resetForTests();
    resetGameState();
}

void RuntimeTest::TearDown() { resetGameState(); }

}  // namespace testsupport
