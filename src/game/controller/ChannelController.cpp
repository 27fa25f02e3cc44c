#include "controller/ChannelController.h"

#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/services/ServiceEvent.h"
#include "platform/services/Services.h"

namespace controller {

using model::global::GameConst;
using rt::services::ChannelSdk;
using rt::services::Services;

ChannelController::ChannelController(int channel, const char* channelName, const char* system) {
    if (GameConst::operationPlatform != channel || GameConst::system != system) return;
    sdkStarted_ = true;
    ChannelSdk& sdk = Services::channelSdk();
    sdk.addEventListener(ChannelSdk::INIT_RESULT, this, "onInit", [this](rt::Event& e) {
        if (!static_cast<rt::services::ServiceEvent&>(e).ok()) return;
        initSucceeded_ = true;
        onSdkInit();
    });
    sdk.addEventListener(ChannelSdk::LOGIN_RESULT, this, "onLogin", [this](rt::Event& e) {
        auto& result = static_cast<rt::services::ServiceEvent&>(e);
        if (!result.ok()) return;
        token_ = result.field("token");
        rt::Event success(LOGIN_SUCCESS);
        dispatchEvent(success);
    });
    sdk.addEventListener(ChannelSdk::LOGOUT, this, "onLogout", [this](rt::Event&) { onSdkLogout(); });
    sdk.init(rt::services::ChannelCredentials::fromSettings(rt::Application::instance().settings(), channelName), true);
}

ChannelController::~ChannelController() {
    if (!sdkStarted_) return;
    ChannelSdk& sdk = Services::channelSdk();
    sdk.removeEventListener(ChannelSdk::INIT_RESULT, this, "onInit");
    sdk.removeEventListener(ChannelSdk::LOGIN_RESULT, this, "onLogin");
    sdk.removeEventListener(ChannelSdk::LOGOUT, this, "onLogout");
}

}  // namespace controller
