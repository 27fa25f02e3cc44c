#pragma once
// A store channel's account and payment SDK (one per channel build). Results arrive as
// ServiceEvents on the SDK object.
#include <string>

#include "platform/Event.h"
#include "platform/Settings.h"

namespace rt::services {

// Application credentials of a channel, from the settings "channel.<channel>.appId",
// "channel.<channel>.appKey" and "channel.<channel>.cpId" (never in source).
struct ChannelCredentials {
    std::string appId;
    std::string appKey;
    std::string cpId;
    static ChannelCredentials fromSettings(const Settings& s, const std::string& channel);
    bool complete() const { return !appId.empty() && !appKey.empty(); }
};

struct PaymentRequest {
    std::string orderId;
    std::string productId;
    std::string productName;
    int amountCents = 0;
    std::string notifyData;  // passed through to the game server's bill
};

class ChannelSdk : public EventDispatcher {
public:
    // ok: the SDK is ready.
    static constexpr const char* INIT_RESULT = "channelInitResult";
    // ok, fields "token", "userId", "userName", "channelId", "channelUserId", "productCode".
    static constexpr const char* LOGIN_RESULT = "channelLoginResult";
    // The SDK reports that the player logged out (no fields).
    static constexpr const char* LOGOUT = "channelLogout";
    // ok, fields "orderId", "productId".
    static constexpr const char* PAY_RESULT = "channelPayResult";
    // ok: the player confirmed leaving in the SDK's exit dialog.
    static constexpr const char* EXIT_RESULT = "channelExitResult";

    virtual std::string channel() const = 0;
    virtual void init(const ChannelCredentials& credentials, bool landscape) = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual void pay(const PaymentRequest& request) = 0;
    virtual void showExitDialog() = 0;
    virtual void showAccountView() = 0;
    virtual void release() = 0;
};

}  // namespace rt::services
