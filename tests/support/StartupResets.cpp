// Test-only resets of the start-up chain, the controller registry, the local save files and the
// login, role, channel and world-map state the chain uses.
#include "Main.h"
#include "controller/AZPlatformController.h"
#include "controller/ArenaController.h"
#include "controller/GuideController.h"
#include "controller/KYPlatformController.h"
#include "controller/LengjingController.h"
#include "controller/LoginController.h"
#include "controller/PushNotificationController.h"
#include "controller/QHPlatformController.h"
#include "controller/RoleController.h"
#include "controller/StatisticsController.h"
#include "controller/UCPlatformController.h"
#include "controller/VipController.h"
#include "managers/ControllerManager.h"
#include "managers/KeyboardManager.h"
#include "managers/LocalSaveManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/vip/VipDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "support/ResetRegistry.h"

namespace {
// A registrar of its own, constructed before startupReset because statics in one file are
// initialised in the order they are defined.
testsupport::ResetRegistrar localSaveReset([] { managers::LocalSaveManager::resetForTests(); });
// Static initialisation only registers this function; the resets themselves run when the registry
// calls it, in the order written here.
testsupport::ResetRegistrar startupReset([] {
    // A plain static value without a reset function, so it is assigned from the build's constant.
    // Otherwise a channel chosen by one test would carry over into the next.
    Main::buildChannel = model::global::BUILD_CHANNEL;
    managers::KeyboardManager::resetForTests();
    // The registry is reset ahead of the single controllers that follow.
    managers::ControllerManager::resetForTests();
    controller::LoginController::resetForTests();
    controller::StatisticsController::resetForTests();
    controller::PushNotificationController::resetForTests();
    // The started state has a reset of its own, called in addition to resetForTests above.
    controller::StatisticsController::resetStartedForTests();
    controller::RoleController::resetForTests();
    controller::GuideController::resetForTests();
    controller::VipController::resetForTests();
    model::vip::VipDataCache::resetForTests();
    controller::UCPlatformController::resetForTests();
    controller::QHPlatformController::resetForTests();
    controller::AZPlatformController::resetForTests();
    controller::KYPlatformController::resetForTests();
    controller::LengjingController::resetForTests();
    // The login and role caches follow the login and role controllers, so those are reset while
    // the caches are still as the test left them.
    model::login::LoginDataCache::resetForTests();
    model::role::RoleDataCache::resetForTests();
    model::worldMap::WorldMapDataCache::resetForTests();
    model::hero::HeroDataCache::resetForTests();
    model::army::ArmyDataCache::resetForTests();
    controller::ArenaController::resetForTests();
});
}  // namespace
