// Test-only resets of the connection, the server clock, result notices and their stand-ins.
#include "controller/HeartbeatController.h"
#include "controller/ResultController.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/global/ServerTimeData.h"
#include "support/ResetRegistry.h"

namespace {
testsupport::ResetRegistrar wireResets([] {
    controller::HeartbeatController::resetForTests();
    managers::SocketManager::resetForTests();
    managers::SocketManager::setSocketFactory(nullptr);
    controller::ResultController::resetForTests();
    model::global::ServerTimeData::resetForTests();
    managers::StageManager::resetForTests();
    managers::LanguageManager::resetForTests();
});
}  // namespace
