#include "support/TestEnv.h"

#include "managers/HeartbeatManager.h"
#include "model/global/GameConst.h"

namespace testsupport {

void resetGameState() {
    managers::HeartbeatManager::resetForTests();
    model::global::GameConst::resetForTests();
}

void RuntimeTest::SetUp() {
    rt::Application::resetForTests();
    resetGameState();
}

void RuntimeTest::TearDown() { resetGameState(); }

}  // namespace testsupport
