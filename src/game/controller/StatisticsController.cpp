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

void StatisticsController::onDeactive() { rt::services::Services::analytics().applicationDeactivated(); }

void StatisticsController::setGender(bool) {}

void StatisticsController::setName(const std::string& name) {
    name_ = name;
    reportAccount();
}

void StatisticsController::setServer(const std::string& server) {
    server_ = server;
    reportAccount();
}

void StatisticsController::logEvent(const std::string& name, const std::map<std::string, std::string>&) {
    rt::services::Services::analytics().event(name, {});
}

void StatisticsController::reportAccount() { rt::services::Services::analytics().setAccount("", name_, server_); }

}  // namespace controller
