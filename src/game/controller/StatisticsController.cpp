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

void StatisticsController::logEvent(const std::string& name) {
    if (!isInit_) return;
    rt::services::Services::analytics().event(name, {{name, name}});
}

void StatisticsController::onDeactive() { rt::services::Services::analytics().applicationDeactivated(); }

}  // namespace controller
