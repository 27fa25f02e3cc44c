#include "controller/KYPlatformController.h"

#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/services/ServiceEvent.h"
#include "platform/services/Services.h"

namespace controller {

using model::global::GameConst;
using rt::services::Services;

KYPlatformController::KYPlatformController() : ChannelController(GameConst::KUAIYONG, "kuaiyong", GameConst::IOS) {
    if (sdkStarted_) Services::channelSdk().showAccountView();
}

void KYPlatformController::onSdkLogout() { Services::channelSdk().showAccountView(); }

}  // namespace controller
