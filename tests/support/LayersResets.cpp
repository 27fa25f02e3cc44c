// Test-only reset of the screen layers (root, layer slots and every window built so far).
#include "managers/StageManager.h"
#include "support/ResetRegistry.h"

namespace {
testsupport::ResetRegistrar layersResets([] { managers::StageManager::resetForTests(); });
}  // namespace
