#include "controller/QHPlatformController.h"

#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/services/ServiceEvent.h"
#include "platform/services/Services.h"

namespace controller {

using model::global::GameConst;
using rt::services::Services;

QHPlatformController::QHPlatformController() : ChannelController(GameConst::PLATFORM_360, "360", GameConst::ANDROID) {
}

void QHPlatformController::login() {
    if (sdkStarted_) Services::channelSdk().login();
}

}  // namespace controller
