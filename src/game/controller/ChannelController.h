#pragma once
// What the store-channel controllers share: each reaches its SDK only on its own system and in its
// own channel's build, and only when the native bridge opened; otherwise every operation does
// nothing and no event is raised. A successful channel login raises LOGIN_SUCCESS.
#include <functional>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/services/ChannelSdk.h"
#include "platform/services/ServiceEvent.h"

namespace controller {

class ChannelController : public rt::EventDispatcher {
public:
    static constexpr const char* LOGIN_SUCCESS = "login_success";

    ~ChannelController() override;
    // Whether this build and system reach the SDK.
    bool sdkStarted() const { return sdkStarted_; }

protected:
    // `channel` is one of GameConst's channel values, `system` the system its SDK runs on, `name`
    // the channel's part of the credential settings ("channel.<name>.*").
    ChannelController(int channel, const char* name, const char* system);

    rt::services::ChannelSdk& sdk() const;
    rt::services::ChannelCredentials credentials() const;
    // Listens to an SDK report for as long as the controller lives.
    void listen(const char* type, std::function<void(rt::services::ServiceEvent&)> handler);
    void raiseLoginSuccess();

    bool sdkStarted_ = false;

private:
    std::string name_;
    std::vector<std::string> listening_;
};

}  // namespace controller
