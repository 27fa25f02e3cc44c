// Test-only resets of the tasks, activities and shop state the city's controls read.
#include "controller/AchievementController.h"
#include "controller/ActivityController.h"
#include "controller/DutyController.h"
#include "controller/ShopController.h"
#include "model/activity/ActivityDataCache.h"
#include "model/task/AchievementDataCache.h"
#include "model/task/DutyDataCache.h"
#include "support/ResetRegistry.h"

static testsupport::ResetRegistrar taskResets([] {
    controller::DutyController::resetForTests();
    model::task::DutyDataCache::resetForTests();
    // The cache writes into the configuration's rows: put them back before it goes.
    if (model::task::AchievementDataCache::hasInstance()) model::task::AchievementDataCache::getInstance()->resetRoleData();
    model::task::AchievementDataCache::resetForTests();
    controller::AchievementController::resetForTests();
    controller::ActivityController::resetForTests();
    model::activity::ActivityDataCache::resetForTests();
    controller::ShopController::buyPowerTimes = 0;
    controller::ShopController::buyStarLevelTimes = 0;
});
