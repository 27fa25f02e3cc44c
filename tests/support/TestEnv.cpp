#include "support/TestEnv.h"

#include <vector>

#include "managers/HeartbeatManager.h"
#include "model/global/GameConst.h"
#include "support/ResetRegistry.h"

namespace testsupport {
namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
ResetRegistrar coreResets([] {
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
