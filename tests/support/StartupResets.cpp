// Test-only resets of the start-up chain, the controller registry and the local save files.
#include "managers/LocalSaveManager.h"
#include "support/ResetRegistry.h"

namespace {
testsupport::ResetRegistrar localSaveReset([] { managers::LocalSaveManager::resetForTests(); });
}  // namespace
