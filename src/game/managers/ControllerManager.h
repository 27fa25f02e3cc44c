/*
 * Gives the program one static access point to the controllers, pairing a private pointer with a
 * public getter for each. The getters only read, so asking for a controller never creates it;
 * initSDK and init do the storing. All state is static and shared by the whole program, so callers
 * need no ControllerManager object. Controller types are only declared here, so a source file that
 * calls a controller's methods also includes that controller's own header.
 */
#pragma once
// The registry of the feature controllers: created at two fixed points of the start-up chain
// (initSDK, init) and handed out by getter; a getter gives null before its controller exists.
// Controllers live as long as the application.
//
// A feature's controller joins init() at its place in the order listed in ControllerManager.cpp,
// with its getter here.
namespace controller {
// Declarations are enough because this header only stores and returns pointers. Keeping the full
// headers out means that a change to one controller does not recompile every user of the registry.
// A new controller type has to be declared here before its getter and pointer can name it.
class AchievementController;
class ArenaController;
class WorldMapController;
class ActivityController;
class ArmyController;
class AZPlatformController;
class CityController;
class GuideController;
class CardBattleController;
class HeartbeatController;
class HeroController;
class ItemController;
class KYPlatformController;
class LengjingController;
class LoginController;
class PushNotificationController;
class QHPlatformController;
class RankController;
class RoleController;
class ShopController;
class SocialController;
class AllianceController;
class StatisticsController;
class UCPlatformController;
class UnitController;
class DutyController;
class VipController;
class WordFilterController;
}  // namespace controller

namespace managers {

// The pointers do not own their controllers, and nothing in this class deletes one. Adding a
// controller touches several places together: the declaration above, a getter, a pointer, its
// include and guarded assignment in the source file, and its line in resetForTests.
class ControllerManager {
public:
    // The three channel controllers that start early: UC, 360, Anzhi.
    static void initSDK();
    // The feature controllers in their fixed order; a second call creates nothing new.
    static void init();

    // Returns a copy of the pointer, so callers cannot change the registry through it. A null read
    // before init is not final: the same call made after init gives the controller. A copy that a
    // caller keeps does not follow a later resetForTests.
    static controller::LoginController* loginController() { return _loginController; }
    static controller::HeartbeatController* heartbeatController() { return _heartbeatController; }
    static controller::CityController* cityController() { return _cityController; }
    static controller::RoleController* roleController() { return _roleController; }
    static controller::GuideController* guideController() { return _guideController; }
    static controller::DutyController* dutyController() { return _dutyController; }
    static controller::VipController* vipController() { return _vipController; }
    static controller::WordFilterController* wordFilterController() { return _wordFilterController; }
    static controller::HeroController* heroController() { return _heroController; }
    static controller::UnitController* unitController() { return _unitController; }
    static controller::CardBattleController* cardBattleController() { return _cardBattleController; }
    static controller::ShopController* shopController() { return _shopController; }
    static controller::ArmyController* armyController() { return _armyController; }
    static controller::SocialController* socialController() { return _socialController; }
    static controller::AllianceController* allianceController() { return _allianceController; }
    static controller::RankController* rankController() { return _rankController; }
    static controller::ArenaController* arenaController() { return _arenaController; }
    static controller::WorldMapController* worldMapController() { return _worldMapController; }
    static controller::ActivityController* activityController() { return _activityController; }
    static controller::ItemController* itemController() { return _itemController; }
    static controller::AchievementController* achievementController() { return _achievementController; }
    static controller::PushNotificationController* pushNotificationController() { return _pushNotificationController; }
    static controller::StatisticsController* statisticsController() { return _statisticsController; }
    static controller::KYPlatformController* kyPlatformController() { return _kyPlatformController; }
    // The getter and its pointer are spelled "lengjingform" although the type is
    // LengjingController, so a search for the type's name alone misses the callers of this getter.
    static controller::LengjingController* lengjingformController() { return _lengjingformController; }
    // This getter and the two below it depend on initSDK, the ones above on init. Between the two
    // start-up calls, with initSDK first, qhController() can answer while loginController() still
    // gives null.
    static controller::QHPlatformController* qhController() { return _qhController; }
    static controller::AZPlatformController* azController() { return _azController; }
    static controller::UCPlatformController* ucController() { return _ucController; }

    // Test-only: forgets the getters (the controllers' own resets destroy them).
    static void resetForTests();

private:
    // An inline static member is defined right here and is one object across all source files, so
    // no separate definition belongs in the source file. The constant null is in place before any
    // start-up code runs, so even a getter called from another static object's constructor reads
    // null and not an undefined value. The guards in initSDK and init rely on this null as well.
    static inline controller::LoginController* _loginController = nullptr;
    static inline controller::HeartbeatController* _heartbeatController = nullptr;
    static inline controller::CityController* _cityController = nullptr;
    static inline controller::RoleController* _roleController = nullptr;
    static inline controller::GuideController* _guideController = nullptr;
    // The order of these declarations has no effect on start-up; the statements in init set that.
    // The duty and VIP pointers stand sixth and seventh here, yet init fills them last.
    static inline controller::DutyController* _dutyController = nullptr;
    static inline controller::VipController* _vipController = nullptr;
    static inline controller::AchievementController* _achievementController = nullptr;
    static inline controller::WordFilterController* _wordFilterController = nullptr;
    static inline controller::HeroController* _heroController = nullptr;
    static inline controller::UnitController* _unitController = nullptr;
    static inline controller::CardBattleController* _cardBattleController = nullptr;
    static inline controller::ShopController* _shopController = nullptr;
    static inline controller::ArmyController* _armyController = nullptr;
    static inline controller::SocialController* _socialController = nullptr;
    static inline controller::AllianceController* _allianceController = nullptr;
    static inline controller::RankController* _rankController = nullptr;
    static inline controller::ArenaController* _arenaController = nullptr;
    static inline controller::WorldMapController* _worldMapController = nullptr;
    static inline controller::ActivityController* _activityController = nullptr;
    static inline controller::ItemController* _itemController = nullptr;
    static inline controller::PushNotificationController* _pushNotificationController = nullptr;
    static inline controller::StatisticsController* _statisticsController = nullptr;
    static inline controller::KYPlatformController* _kyPlatformController = nullptr;
    static inline controller::LengjingController* _lengjingformController = nullptr;
    static inline controller::QHPlatformController* _qhController = nullptr;
    static inline controller::AZPlatformController* _azController = nullptr;
    static inline controller::UCPlatformController* _ucController = nullptr;
};

}  // namespace managers
