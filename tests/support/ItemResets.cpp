// Test-only resets of the item feature: its controller, the bag, the hero-book hook and the
// stars' spots (seeded, so that screenshots with twinkling icons are stable), and the item-use
// animation.
#include "controller/ItemController.h"
#include "model/item/ItemDataCache.h"
#include "support/ResetRegistry.h"
#include "view/item/EquipIcon.h"
#include "view/item/StoneEffect.h"

namespace {
testsupport::ResetRegistrar itemResets([] {
    controller::ItemController::resetForTests();
    controller::ItemController::setSelectedHeroSource({});
    model::item::ItemDataCache::resetForTests();
    view::item::EquipIcon::seedStarSpots(1);
    view::item::StoneEffect::resetForTests();
});
}  // namespace
