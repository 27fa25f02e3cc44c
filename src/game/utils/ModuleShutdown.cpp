#include "utils/ModuleShutdown.h"

#include "controller/AZPlatformController.h"
#include "controller/KYPlatformController.h"
#include "controller/LengjingController.h"
#include "controller/LoginController.h"
#include "controller/QHPlatformController.h"
#include "controller/StatisticsController.h"
#include "controller/UCPlatformController.h"
#include "effect/BlinkEffect.h"
#include "managers/AssetAccess.h"
#include "managers/ConfigDataCache.h"
#include "managers/ControllerManager.h"
#include "managers/HeartbeatManager.h"
#include "managers/KeyboardManager.h"
#include "managers/LanguageManager.h"
#include "managers/LocalSaveManager.h"
#include "managers/SocketManager.h"
#include "managers/SoundManager.h"
#include "managers/StageManager.h"
#include "managers/WinPosManager.h"
#include "model/global/ServerTimeData.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/tween/Juggler.h"
#include "utils/GameResource.h"
#include "utils/loader/BinaryLoaderManager.h"
#include "utils/loader/SwfLoaderManager.h"
#include "view/utils/BitmapTextPainter.h"

namespace utils {

// The resets that put each piece back to its first state between test cases are also what
// releases it; here they run once, from the outside in: what reaches the runtime (sound, the
// connection, animations) stops first, then the screens, which listen to the controllers and data
// caches, then those, and last the clock and the loaded data everything else read.
void ModuleShutdown::run() {
    managers::SoundManager::resetForTests();
    if (managers::SocketManager::hasInstance()) managers::SocketManager::getInstance()->disconnect();
    managers::SocketManager::resetForTests();
    // Animations and delayed calls hold the module's objects and functions.
    rt::Juggler::shared().clear();
    effect::BlinkEffect::resetForTests();

    managers::StageManager::resetForTests();
    managers::KeyboardManager::resetForTests();
    managers::WinPosManager::resetForTests();
    view::utils::BitmapTextPainter::resetForTests();

    managers::ControllerManager::resetForTests();
    controller::LoginController::resetForTests();
    controller::StatisticsController::resetForTests();
    controller::UCPlatformController::resetForTests();
    controller::QHPlatformController::resetForTests();
    controller::AZPlatformController::resetForTests();
    controller::KYPlatformController::resetForTests();
    controller::LengjingController::resetForTests();

    model::login::LoginDataCache::resetForTests();
    model::role::RoleDataCache::resetForTests();
    model::worldMap::WorldMapDataCache::resetForTests();
    model::global::ServerTimeData::resetForTests();

    managers::HeartbeatManager::resetForTests();
    utils::loader::SwfLoaderManager::resetForTests();
    utils::loader::BinaryLoaderManager::resetForTests();
    managers::ConfigDataCache::resetForTests();
    managers::LanguageManager::resetForTests();
    managers::AssetAccess::resetForTests();
    utils::GameResource::resetForTests();
    managers::LocalSaveManager::resetForTests();
}

}  // namespace utils
