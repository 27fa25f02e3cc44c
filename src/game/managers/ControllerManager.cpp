#include "managers/ControllerManager.h"

#include "controller/AZPlatformController.h"
#include "controller/HeartbeatController.h"
#include "controller/KYPlatformController.h"
#include "controller/LengjingController.h"
#include "controller/LoginController.h"
#include "controller/PushNotificationController.h"
#include "controller/QHPlatformController.h"
#include "controller/StatisticsController.h"
#include "controller/UCPlatformController.h"
#include "controller/WordFilterController.h"

namespace managers {

void ControllerManager::initSDK() {
    if (!_ucController) _ucController = controller::UCPlatformController::getInstance();
    if (!_qhController) _qhController = controller::QHPlatformController::getInstance();
    if (!_azController) _azController = controller::AZPlatformController::getInstance();
}

void ControllerManager::init() {
    // The full order; the controllers of features still to come take their place here:
    //  1 Login  2 Heartbeat  3 City  4 Role  5 Hero  6 Unit  7 CardBattle  8 Shop  9 Army
    // 10 Social  11 Item  12 Achievement  13 Guide  14 Rank  15 Arena  16 WorldMap  17 Activity
    // 18 Alliance  19 PushNotification  20 WordFilter  21 Statistics  22 Kuaiyong  23 Lengjing
    // 24 Duty  25 Vip
    if (!_loginController) _loginController = controller::LoginController::getInstance();
    if (!_heartbeatController) _heartbeatController = controller::HeartbeatController::getInstance();
    if (!_pushNotificationController) _pushNotificationController = controller::PushNotificationController::getInstance();
    if (!_wordFilterController) _wordFilterController = controller::WordFilterController::getInstance();
    if (!_statisticsController) _statisticsController = controller::StatisticsController::getInstance();
    if (!_kyPlatformController) _kyPlatformController = controller::KYPlatformController::getInstance();
    if (!_lengjingformController) _lengjingformController = controller::LengjingController::getInstance();
}

void ControllerManager::resetForTests() {
    _loginController = nullptr;
    _heartbeatController = nullptr;
    _wordFilterController = nullptr;
    _statisticsController = nullptr;
    _pushNotificationController = nullptr;
    _kyPlatformController = nullptr;
    _lengjingformController = nullptr;
    _qhController = nullptr;
    _azController = nullptr;
    _ucController = nullptr;
}

}  // namespace managers
