// Test-only reset of the forbidden-word filter (the controller registry forgets its getter).
#include "controller/WordFilterController.h"
#include "support/ResetRegistry.h"

namespace {
testsupport::ResetRegistrar wordFilterReset([] { controller::WordFilterController::resetForTests(); });
}  // namespace
