#pragma once
// What the store-channel controllers share: each starts the channel SDK at construction, but only
// on its own system and in its own channel's build, with the channel's credentials from the
// settings "channel.<name>.appId/appKey/cpId"; a successful SDK login raises LOGIN_SUCCESS with the
// token kept.
#include <string>

#include "platform/Event.h"

namespace controller {

class ChannelController : public rt::EventDispatcher {
public:
    static constexpr const char* LOGIN_SUCCESS = "login_success";

    ~ChannelController() override;
    // Whether this build and system started the SDK.
    bool sdkStarted() const { return sdkStarted_; }
    bool isInitSucceeded() const { return initSucceeded_; }
    const std::string& token() const { return token_; }

protected:
    // `channel` is one of GameConst's channel values, `system` the system its SDK runs on.
    ChannelController(int channel, const char* channelName, const char* system);
    virtual void onSdkInit() {}
    virtual void onSdkLogout() {}

    bool sdkStarted_ = false;
    bool initSucceeded_ = false;
    std::string token_;
};

}  // namespace controller
