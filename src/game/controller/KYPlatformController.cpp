/*
 * Connects the SDK's login and logout events to this channel, then starts the SDK; the user view
 * and payments are passed on as plain calls. When the SDK was not started, no listener is added
 * and both calls do nothing.
 */
#include "controller/KYPlatformController.h"

#include "model/global/GameConst.h"

namespace controller {

using model::global::GameConst;

KYPlatformController::KYPlatformController() : ChannelController(GameConst::KUAIYONG, "kuaiyong", GameConst::IOS) {
    if (!sdkStarted_) return;
    // The listeners are in place before "init" and the account view, so an answer to either finds
    // them.
    listen(rt::services::ChannelSdk::LOGIN_RESULT, [this](rt::services::ServiceEvent& e) {
        if (!e.ok()) return;
        tokenKey_ = e.field("token");
        raiseLoginSuccess();
    });
    listen(rt::services::ChannelSdk::LOGOUT, [this](rt::services::ServiceEvent&) { sdk().showAccountView(); });
    const auto c = credentials();
    sdk().call("init", {{c.productId, true}, {c.appKey, true}});
    sdk().call("setLoginOption", {{LOGIN_OPTION}});
    sdk().showAccountView();
}

void KYPlatformController::showLogin() {
    if (sdkStarted_) sdk().call("showUserView");
}

void KYPlatformController::buy(int price, const std::string& billID, const std::string& description, int) {
    if (!sdkStarted_) return;
    const auto c = credentials();
    // The price is in whole units: 6 goes out as "6.00".
    sdk().call("pay", {{billID},
                       {std::to_string(price) + ".00"},
                       {c.productId, true},
                       {""},
                       {description},
                       {c.appKey, true},
                       {c.urlScheme}});
}

}  // namespace controller
