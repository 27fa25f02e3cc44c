// Test-only resets of the alliance controller and cache.
#include "controller/AllianceController.h"
#include "model/alliance/AllianceDataCache.h"
#include "support/ResetRegistry.h"

namespace {
testsupport::ResetRegistrar socialReset([] {
    controller::AllianceController::resetForTests();
    model::alliance::AllianceDataCache::resetForTests();
});
}  // namespace
