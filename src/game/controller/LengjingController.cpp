#include "controller/LengjingController.h"

#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/services/ServiceEvent.h"
#include "platform/services/Services.h"

namespace controller {

using model::global::GameConst;
using rt::services::Services;

LengjingController::LengjingController() : ChannelController(GameConst::LENGJING, "lengjing", GameConst::ANDROID) {
    if (sdkStarted_) Services::channelSdk().login();
}

void LengjingController::onSdkLogout() { rt::Application::instance().requestExit(); }

}  // namespace controller
