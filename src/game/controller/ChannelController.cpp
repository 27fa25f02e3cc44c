/*
 * Puts a channel's SDK behind one flag fixed at construction and ties each subscription made
 * through listen to the controller's lifetime: listen records the event type, and the destructor
 * walks that record to remove them.
 */
#include "controller/ChannelController.h"

#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/services/Services.h"

namespace controller {

using model::global::GameConst;
using rt::services::Services;

ChannelController::ChannelController(int channel, const char* name, const char* system) : name_(name) {
    // The checks short-circuit, so the SDK is asked whether it is available only once channel and
    // system both match.
    sdkStarted_ = GameConst::operationPlatform == channel && GameConst::system == system && Services::channelSdk().available();
}

ChannelController::~ChannelController() {
    for (const auto& type : listening_) Services::channelSdk().removeEventListener(type, this, "channel");
}

rt::services::ChannelSdk& ChannelController::sdk() const { return Services::channelSdk(); }

rt::services::ChannelCredentials ChannelController::credentials() const {
    return rt::services::ChannelCredentials::fromSettings(rt::Application::instance().settings(), name_);
}

void ChannelController::listen(const char* type, std::function<void(rt::services::ServiceEvent&)> handler) {
    listening_.emplace_back(type);
    // The destructor removes by the same type, owner and tag; a change to one of them here must be
    // made there too.
    sdk().addEventListener(type, this, "channel", [handler = std::move(handler)](rt::Event& e) {
        handler(static_cast<rt::services::ServiceEvent&>(e));
    });
}

void ChannelController::raiseLoginSuccess() {
    rt::Event success(LOGIN_SUCCESS);
    dispatchEvent(success);
}

}  // namespace controller
