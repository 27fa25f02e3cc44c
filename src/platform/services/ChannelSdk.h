#pragma once
// A store channel's account and payment SDK (one per channel build). Results arrive as
// ServiceEvents on the SDK object.
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Settings.h"

namespace rt::services {

// Application credentials of a channel, from the settings "channel.<channel>.<field>" with the
// fields appId, appKey, cpId, appSecret, productId, gameName, urlScheme and payNotifyUrl (never in
// source, never logged).
struct ChannelCredentials {
    std::string appId;
    std::string appKey;
    std::string cpId;
    std::string appSecret;
    std::string productId;
    // The game's display name at the channel.
    std::string gameName;
    // The application's URL scheme, for pay views that return to it.
    std::string urlScheme;
    // Where the channel tells the game's payment service about a settled bill.
    std::string payNotifyUrl;
    static ChannelCredentials fromSettings(const Settings& s, const std::string& channel);
    bool complete() const { return !appId.empty() && !appKey.empty(); }
};

// One argument of a channel's own SDK call; a secret one (key, id of the maker's account) is never
// recorded or logged in the clear.
struct SdkArg {
    std::string value;
    bool secret = false;
};
using SdkArgs = std::vector<SdkArg>;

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
    // A report in the SDK's own words: field "code" as the SDK spells it, field "data" the text
    // that came with it (a "*"-joined record or a JSON object, by channel).
    static constexpr const char* STATUS = "channelStatus";

    // Whether the native bridge opened; without it the game leaves the SDK alone.
    virtual bool available() const { return true; }
    // An operation of the channel's own SDK by name ("init", "login", "pay", "exit",
    // "createFloatButton", "submitExtendData" ...) with its arguments in the SDK's order.
    virtual void call(const std::string& operation, const SdkArgs& args = {}) = 0;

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
