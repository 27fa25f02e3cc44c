#include "controller/StatisticsController.h"

#include <string>

#include "managers/ConfigDataCache.h"
#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/services/Services.h"

namespace controller {

void StatisticsController::init() {
    if (isInit_) return;
    isInit_ = true;
    const std::string key = rt::Application::instance().settings().get(APP_KEY_SETTING);
    rt::services::Services::analytics().start(key, std::to_string(model::global::GameConst::operationPlatform));
}

void StatisticsController::logEvent(const std::string& name) { rt::services::Services::analytics().event(name, {}); }

void StatisticsController::itemUse(int32_t itemID, int32_t count) {
    auto row = managers::ConfigDataCache::getInstance()->getEquipByID(itemID);
    if (!row) return;
    rt::services::Services::analytics().itemUsed(row->name, count);
}

void StatisticsController::onDeactive() { rt::services::Services::analytics().applicationDeactivated(); }

}  // namespace controller
