// Test-only resets of the item feature: its controller, the bag and the hero-book hook.
#include "controller/ItemController.h"
#include "model/item/ItemDataCache.h"
#include "support/ResetRegistry.h"

namespace {
testsupport::ResetRegistrar itemResets([] {
    controller::ItemController::resetForTests();
    controller::ItemController::setSelectedHeroSource({});
    model::item::ItemDataCache::resetForTests();
});
}  // namespace
