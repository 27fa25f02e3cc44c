/*
 * Fills and clears the static pointers that the header's getters hand out. Filling is split over
 * two start-up functions that share no pointer: initSDK stores three, init the other twenty-five.
 * A null test guards each assignment, so the first pointer obtained stays in place until
 * resetForTests clears it. The controllers come from their own getInstance functions; this code
 * only remembers the results.
 */
#include "managers/ControllerManager.h"

#include "controller/AchievementController.h"
#include "controller/ActivityController.h"
#include "controller/AllianceController.h"
#include "controller/ArenaController.h"
#include "controller/ArmyController.h"
#include "controller/AZPlatformController.h"
#include "controller/CardBattleController.h"
#include "controller/CityController.h"
#include "controller/DutyController.h"
#include "controller/GuideController.h"
#include "controller/HeartbeatController.h"
#include "controller/HeroController.h"
#include "controller/ItemController.h"
#include "controller/KYPlatformController.h"
#include "controller/LengjingController.h"
#include "controller/LoginController.h"
#include "controller/PushNotificationController.h"
#include "controller/QHPlatformController.h"
#include "controller/RankController.h"
#include "controller/RoleController.h"
#include "controller/ShopController.h"
#include "controller/SocialController.h"
#include "controller/StatisticsController.h"
#include "controller/UCPlatformController.h"
#include "controller/UnitController.h"
#include "controller/VipController.h"
#include "controller/WordFilterController.h"
#include "controller/WorldMapController.h"

namespace managers {

// Separate from init so that these three can be fetched without starting the feature controllers.
// init neither reads nor sets them, so calling init alone leaves their getters at null.
void ControllerManager::initSDK() {
    if (!_ucController) _ucController = controller::UCPlatformController::getInstance();
    if (!_qhController) _qhController = controller::QHPlatformController::getInstance();
    if (!_azController) _azController = controller::AZPlatformController::getInstance();
}

// The statement order decides what a controller can reach through the registry while its
// getInstance call runs. On a first pass, during ShopController::getInstance(), the pointers from
// login to card battle have been assigned, while armyController() still gives null. Moving a line
// changes which getters are filled at that moment.
void ControllerManager::init() {
    // The full order; the controllers of features still to come take their place here:
    //  1 Login  2 Heartbeat  3 City  4 Role  5 Hero  6 Unit  7 CardBattle  8 Shop  9 Army
    // 10 Social  11 Item  12 Achievement  13 Guide  14 Rank  15 Arena  16 WorldMap  17 Activity
    // 18 Alliance  19 PushNotification  20 WordFilter  21 Statistics  22 Kuaiyong  23 Lengjing
    // 24 Duty  25 Vip
    if (!_loginController) _loginController = controller::LoginController::getInstance();
    // Each guard tests its own pointer, not one flag for the whole function. If a getInstance call
    // throws, the pointers stored before it stay, and a later init skips them and goes on with
    // those still null.
    if (!_heartbeatController) _heartbeatController = controller::HeartbeatController::getInstance();
    if (!_cityController) _cityController = controller::CityController::getInstance();
    if (!_roleController) _roleController = controller::RoleController::getInstance();
    if (!_heroController) _heroController = controller::HeroController::getInstance();
    if (!_unitController) _unitController = controller::UnitController::getInstance();
    if (!_cardBattleController) _cardBattleController = controller::CardBattleController::getInstance();
    if (!_shopController) _shopController = controller::ShopController::getInstance();
    if (!_armyController) _armyController = controller::ArmyController::getInstance();
    if (!_socialController) _socialController = controller::SocialController::getInstance();
    if (!_itemController) _itemController = controller::ItemController::getInstance();
    if (!_achievementController) _achievementController = controller::AchievementController::getInstance();
    if (!_guideController) _guideController = controller::GuideController::getInstance();
    if (!_rankController) _rankController = controller::RankController::getInstance();
    if (!_arenaController) _arenaController = controller::ArenaController::getInstance();
    if (!_worldMapController) _worldMapController = controller::WorldMapController::getInstance();
    if (!_activityController) _activityController = controller::ActivityController::getInstance();
    if (!_allianceController) _allianceController = controller::AllianceController::getInstance();
    if (!_pushNotificationController)
        _pushNotificationController = controller::PushNotificationController::getInstance();
    if (!_wordFilterController) _wordFilterController = controller::WordFilterController::getInstance();
    if (!_statisticsController) _statisticsController = controller::StatisticsController::getInstance();
    if (!_kyPlatformController) _kyPlatformController = controller::KYPlatformController::getInstance();
    if (!_lengjingformController) _lengjingformController = controller::LengjingController::getInstance();
    // Duty and VIP are assigned last, so on a first pass the getInstance calls above run while
    // dutyController() and vipController() still give null.
    if (!_dutyController) _dutyController = controller::DutyController::getInstance();
    if (!_vipController) _vipController = controller::VipController::getInstance();
}

// Drops the pointers without deleting anything. Each pointer stored by initSDK or init needs its
// line here: one left set would make the guard skip getInstance on the next start, and the getter
// would go on handing out the earlier instance, even a destroyed one. The order of these plain
// assignments does not matter.
void ControllerManager::resetForTests() {
    _loginController = nullptr;
    _heartbeatController = nullptr;
    _cityController = nullptr;
    _roleController = nullptr;
    _guideController = nullptr;
    _vipController = nullptr;
    _dutyController = nullptr;
    _wordFilterController = nullptr;
    _heroController = nullptr;
    _unitController = nullptr;
    _cardBattleController = nullptr;
    _shopController = nullptr;
    _armyController = nullptr;
    _socialController = nullptr;
    _rankController = nullptr;
    _arenaController = nullptr;
    _worldMapController = nullptr;
    _activityController = nullptr;
    _itemController = nullptr;
    _achievementController = nullptr;
    _allianceController = nullptr;
    _pushNotificationController = nullptr;
    _statisticsController = nullptr;
    _kyPlatformController = nullptr;
    _lengjingformController = nullptr;
    // These three are refilled by initSDK, not by init, so a test that needs them after a reset
    // has to call both functions.
    _qhController = nullptr;
    _azController = nullptr;
    _ucController = nullptr;
}

}  // namespace managers
