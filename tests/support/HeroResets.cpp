// Test-only resets of the hero, troop and army features and the caches they read.
#include "controller/AllianceController.h"
#include "controller/ArenaController.h"
#include "controller/ArmyController.h"
#include "controller/HeroController.h"
#include "controller/PushNotificationController.h"
#include "controller/ShopController.h"
#include "controller/SocialController.h"
#include "controller/UnitController.h"
#include "controller/WorldMapController.h"
#include "model/army/ArmyDataCache.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/social/FriendDataCache.h"
#include "model/unit/UnitDataCache.h"
#include "support/ResetRegistry.h"

namespace {
// This namespace-level object hands the function over during static initialisation, so no test
// names it, and the resets themselves do not run at that point. State that a further hero, troop
// or army class keeps between tests needs its own line here, or it carries over into the next
// test.
testsupport::ResetRegistrar heroResets([] {
    controller::HeroController::resetForTests();
    controller::UnitController::resetForTests();
    controller::ShopController::resetForTests();
    controller::ArmyController::resetForTests();
    controller::ArenaController::resetForTests();
    controller::WorldMapController::resetForTests();
    controller::AllianceController::resetForTests();
    model::cardBattle::CardBattleDataCache::resetForTests();
    controller::SocialController::resetForTests();
    controller::PushNotificationController::resetForTests();
    // These caches follow the controllers, so a controller that reads one of them during its own
    // reset does not find it already cleared.
    model::hero::HeroDataCache::resetForTests();
    model::unit::UnitDataCache::resetForTests();
    model::army::ArmyDataCache::resetForTests();
    model::social::FriendDataCache::resetForTests();
    model::city::CityDataCache::resetForTests();
});
}  // namespace
