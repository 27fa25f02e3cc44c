// Test-only resets of the runtime core's loaders.
#include "support/ResetRegistry.h"
#include "utils/loader/BinaryLoaderManager.h"

namespace {
testsupport::ResetRegistrar binaryLoaderReset([] { utils::loader::BinaryLoaderManager::resetForTests(); });
}  // namespace
