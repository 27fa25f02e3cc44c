#include "controller/UCPlatformController.h"

#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/services/ServiceEvent.h"
#include "platform/services/Services.h"

namespace controller {

using model::global::GameConst;
using rt::services::Services;

UCPlatformController::UCPlatformController() : ChannelController(GameConst::PLATFORM_UC, "uc", GameConst::ANDROID) {
    if (!sdkStarted_) return;
    Services::channelSdk().addEventListener(rt::services::ChannelSdk::EXIT_RESULT, this, "onExit", [](rt::Event& e) {
        if (!static_cast<rt::services::ServiceEvent&>(e).ok()) return;
        Services::channelSdk().release();
        rt::Application::instance().requestExit();
    });
}

void UCPlatformController::login() {
    if (sdkStarted_ && initSucceeded_) Services::channelSdk().login();
}

void UCPlatformController::exitSDK() {
    if (sdkStarted_) Services::channelSdk().showExitDialog();
}

}  // namespace controller
