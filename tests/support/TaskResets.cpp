// Test-only resets of the tasks, activities and shop state the city's controls read.
#include "controller/DutyController.h"
#include "controller/ShopController.h"
#include "model/activity/ActivityDataCache.h"
#include "model/task/AchievementDataCache.h"
#include "model/task/DutyDataCache.h"
#include "support/ResetRegistry.h"

static testsupport::ResetRegistrar taskResets([] {
    controller::DutyController::resetForTests();
    model::task::DutyDataCache::resetForTests();
    model::task::AchievementDataCache::resetForTests();
    model::activity::ActivityDataCache::resetForTests();
    controller::ShopController::buyPowerTimes = 0;
    controller::ShopController::buyStarLevelTimes = 0;
});
