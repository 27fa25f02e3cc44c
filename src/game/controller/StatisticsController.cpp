#include "controller/StatisticsController.h"

#include <string>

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

void StatisticsController::missionBegin(int32_t copyID) {
    rt::services::Services::analytics().missionBegin(std::to_string(copyID));
}

void StatisticsController::missionCompleted(int32_t copyID) {
    rt::services::Services::analytics().missionCompleted(std::to_string(copyID));
}

void StatisticsController::missionFailed(int32_t copyID, const std::string& cause) {
    rt::services::Services::analytics().missionFailed(std::to_string(copyID), cause);
}

void StatisticsController::getReward(int32_t amount, const std::string& reason) {
    rt::services::Services::analytics().currencyReward(amount, reason);
}

void StatisticsController::onDeactive() { rt::services::Services::analytics().applicationDeactivated(); }

}  // namespace controller
