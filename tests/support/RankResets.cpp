// Test-only resets of the rank lists.
#include "controller/RankController.h"
#include "model/rank/RankDataCache.h"
#include "support/ResetRegistry.h"

namespace {
testsupport::ResetRegistrar rankResets([] {
    controller::RankController::resetForTests();
    model::rank::RankDataCache::resetForTests();
});
}  // namespace
