/*
 * Turns the channel SDK's status reports into game actions, and the game's wishes into SDK calls.
 * Reports reach onStatus through the listener set in the constructor; a successful login stores
 * the uid, sends it to the server and then raises the login success. Calls to the SDK and the
 * login message go out only while sdkStarted_ holds.
 */
#include "controller/AZPlatformController.h"

#include "managers/SocketManager.h"
#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "protocol/RequestCommand.h"
#include "protocol/login/PlatformLoginMessage.h"

namespace controller {

using model::global::GameConst;

AZPlatformController::AZPlatformController() : ChannelController(GameConst::PLATFORM_ANZHI, "anzhi", GameConst::ANDROID) {
    if (!sdkStarted_) return;
    // The listener is in place before "init" is called, so a report raised during that call is not
    // missed.
    listen(rt::services::ChannelSdk::STATUS,
           [this](rt::services::ServiceEvent& e) { onStatus(e.field("code"), e.field("data")); });
    const auto c = credentials();
    sdk().call("init", {{c.appKey, true}, {c.appSecret, true}, {"AnZhi"}, {c.gameName}});
}

void AZPlatformController::onStatus(const std::string& code, const std::string& data) {
    if (code == LOGIN_SUCCESS_CODE) {
        isLogined = true;
        // The uid must be stored before sendSid, which reads it from uid_.
        uid_ = uidOf(data);
        sendSid();
        raiseLoginSuccess();
    } else if (code == LOGOUT_SUCCESS) {
        rt::Application::instance().requestExit();
    }
    // INIT_SUCCESS and every other report: nothing the game waits for.
}

// "a*b*42*c" gives "42". For "a*b*42" the last find returns npos, and the resulting count exceeds
// what is left, so substr runs to the end.
std::string AZPlatformController::uidOf(const std::string& report) {
    size_t start = 0;
    for (int piece = 0; piece < 2; ++piece) {
        const size_t star = report.find('*', start);
        if (star == std::string::npos) return "";
        start = star + 1;
    }
    return report.substr(start, report.find('*', start) - start);
}

void AZPlatformController::login() {
    if (sdkStarted_) sdk().call("login", {{"0"}});
}

void AZPlatformController::sendSid() {
    if (!sdkStarted_) return;
    protocol::login::PlatformLoginMessage message(protocol::RequestCommand::CMD_C2L_REQ_ANZHI_PLATFORM_LOGIN);
    message.setTokenKey(uid_);
    managers::SocketManager::getInstance()->sendMessage(message);
}

void AZPlatformController::buy(const std::string& billID, int price, const std::string& description) {
    if (!sdkStarted_) return;
    std::string text = description;
    const std::string amount = "{amount}";
    if (const size_t at = text.find(amount); at != std::string::npos) text.replace(at, amount.size(), std::to_string(price));
    sdk().call("pay", {{billID}, {std::to_string(price)}, {text}});
}

void AZPlatformController::logout() {
    if (sdkStarted_) sdk().call("exit", {{"0"}});
}

}  // namespace controller
