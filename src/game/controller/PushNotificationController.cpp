/*
 * Schedules a weekly local reminder at start and reports the device's push token to the server.
 * The constructor decides once whether push is available; if not, scheduling, cancelling and
 * asking for permission do nothing. Tokens come in through the service's event, are stripped of
 * angle brackets and go out as a message.
 */
#include "controller/PushNotificationController.h"

#include <algorithm>

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/services/ServiceEvent.h"
#include "platform/services/Services.h"
#include "protocol/push/PushNotificationTokenMessage.h"

namespace controller {

using model::global::GameConst;
using rt::services::PushNotifications;
using rt::services::Services;

PushNotificationController::PushNotificationController() {
    available_ = (GameConst::system == GameConst::IOS || GameConst::system == GameConst::ANDROID) && Services::push().supported();
    if (!available_) return;
    auto& push = Services::push();
    push.addEventListener(PushNotifications::TOKEN, this, "onToken", [this](rt::Event& e) {
        auto& report = static_cast<rt::services::ServiceEvent&>(e);
        if (report.ok()) onToken(report.field("token"));
    });
    // A refused permission and an opening from a notification change nothing.
    push.cancelAll();
    // The clock gives milliseconds, while sendLocalNotification() takes seconds.
    const int64_t now = rt::Application::instance().clock().epochMs() / 1000;
    sendLocalNotification(LOGIN_KEY,
                          managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::LOGIN_PUSH_NOTIFICATION).value_or(""),
                          now + SEC_OF_WEEK, std::nullopt, rt::services::Recurrence::Weekly);
}

PushNotificationController::~PushNotificationController() {
    if (available_) Services::push().removeEventListener(PushNotifications::TOKEN, this, "onToken");
}

void PushNotificationController::registerForPushNotification() {
    if (available_) Services::push().requestPermission();
}

void PushNotificationController::sendLocalNotification(const std::string& key, const std::string& message, int64_t fireTime,
                                                       const std::optional<std::string>& title,
                                                       rt::services::Recurrence recurrence) {
    // Seconds become milliseconds for the service: 1700000000 turns into 1700000000000. A missing
    // title goes out as an empty one.
    if (available_) Services::push().scheduleLocal(key, message, fireTime * 1000, recurrence, title.value_or(""));
}

// False when push is unavailable, else the service's own answer.
bool PushNotificationController::cancelLocalNotification(const std::string& key) {
    return available_ && Services::push().cancel(key);
}

// Removes the angle brackets wherever they stand and keeps all else, spaces included: "<ab 12>"
// becomes "ab 12".
std::string PushNotificationController::cleanToken(const std::string& token) {
    std::string out = token;
    out.erase(std::remove_if(out.begin(), out.end(), [](char c) { return c == '<' || c == '>'; }), out.end());
    return out;
}

void PushNotificationController::onToken(const std::string& token) {
    // Not connected: the token is lost, as the service gives a new one at the next permission.
    managers::SocketManager::getInstance()->sendMessage(protocol::push::PushNotificationTokenMessage(cleanToken(token)));
}

}  // namespace controller
