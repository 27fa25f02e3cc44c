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

    // Whether the native bridge opens (available()).
    bool opens = true;

    // What the SDK would report on its own: the player logged out in the SDK's view.
    void reportLogout();
    // A report in the SDK's own words (STATUS with "code" and "data").
    void report(const std::string& code, const std::string& data = "");
    // Any report, as the SDK would deliver it.
    void deliver(const std::string& type, bool ok, std::map<std::string, std::string> fields = {}) {
        answer(type, ok, std::move(fields));
    }
    bool initialised() const { return initialised_; }

    bool available() const override { return opens; }
    // Recorded with secret arguments masked; "init" and "login" are answered as init() and
    // login() are, "exit" as showExitDialog().
    void call(const std::string& operation, const SdkArgs& args = {}) override;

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
