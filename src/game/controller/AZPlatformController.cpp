#include "controller/AZPlatformController.h"

#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/services/ServiceEvent.h"
#include "platform/services/Services.h"

namespace controller {

using model::global::GameConst;
using rt::services::Services;

AZPlatformController::AZPlatformController() : ChannelController(GameConst::PLATFORM_ANZHI, "anzhi", GameConst::ANDROID) {
}

void AZPlatformController::login() {
    if (sdkStarted_) Services::channelSdk().login();
}

void AZPlatformController::logout() {
    if (sdkStarted_) Services::channelSdk().logout();
}

void AZPlatformController::onSdkLogout() { rt::Application::instance().requestExit(); }

}  // namespace controller
