#pragma once
// Records the calls of a channel SDK and answers with configured results.
#include <map>
#include <string>

#include "platform/services/ChannelSdk.h"
#include "platform/services/StandIn.h"

namespace rt::services {

class ChannelSdkStandIn : public ChannelSdk, public StandIn {
public:
    explicit ChannelSdkStandIn(std::string channel = "standin") : StandIn(static_cast<EventDispatcher&>(*this)), channel_(std::move(channel)) {}

    // Configured answers.
    bool initSucceeds = true;
    bool loginSucceeds = true;
    std::map<std::string, std::string> loginFields{{"token", "standin-token"}, {"userId", "1"}};
    bool paySucceeds = true;
    bool exitConfirmed = true;

    // What the SDK would report on its own: the player logged out in the SDK's view.
    void reportLogout();
    bool initialised() const { return initialised_; }

    std::string channel() const override { return channel_; }
    void init(const ChannelCredentials& credentials, bool landscape) override;
    void login() override;
    void logout() override;
    void pay(const PaymentRequest& request) override;
    void showExitDialog() override;
    void showAccountView() override;
    void release() override;

private:
    std::string channel_;
    bool initialised_ = false;
};

}  // namespace rt::services
