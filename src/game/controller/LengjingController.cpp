/*
 * Listens for the channel's login and logout before it starts the SDK and its login; without a
 * started SDK nothing is listened for and buy() does nothing.
 */
#include "controller/LengjingController.h"

#include "model/global/GameConst.h"
#include "platform/Application.h"

namespace controller {

using model::global::GameConst;

LengjingController::LengjingController() : ChannelController(GameConst::LENGJING, "lengjing", GameConst::ANDROID) {
    if (!sdkStarted_) return;
    listen(rt::services::ChannelSdk::LOGIN_RESULT, [this](rt::services::ServiceEvent& e) {
        if (!e.ok()) return;
        // The values are matched to User's members by position and all are strings, so reordering
        // either side would mix them up silently. The record is stored first, so listeners of the
        // success event read the new user.
        user_ = {e.field("channelId"), e.field("channelUserId"), e.field("productCode"),
                 e.field("token"),     e.field("userId"),        e.field("userName")};
        raiseLoginSuccess();
    });
    listen(rt::services::ChannelSdk::LOGOUT, [this](rt::services::ServiceEvent&) {
        sdk().call("logout");
        rt::Application::instance().requestExit();
    });
    sdk().call("init");
    sdk().call("login");
}

void LengjingController::buy(int amount, const std::string& goodsName, int count, const std::string& billID,
                             const std::string& notifyUrl) {
    if (!sdkStarted_) return;
    sdk().call("pay", {{std::to_string(amount)}, {goodsName}, {std::to_string(count)}, {billID}, {notifyUrl, true}});
}

std::string LengjingController::payNotifyUrl() const { return credentials().payNotifyUrl + PAY_NOTIFY_PATH; }

}  // namespace controller
