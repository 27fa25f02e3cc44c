#pragma once
// Between the game and the device's push service (iOS and Android only; elsewhere every operation
// does nothing). At its construction it replaces every scheduled local notification by the weekly
// login reminder; the token the service gives after a permission goes to the game server.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/PushNotifications.h"
#include "utils/Singleton.h"

namespace controller {

class PushNotificationController : public utils::Singleton<PushNotificationController> {
    friend class utils::Singleton<PushNotificationController>;

public:
    static constexpr const char* LOGIN_KEY = "LOGIN";
    static constexpr int64_t SEC_OF_WEEK = 7 * 24 * 3600;

    ~PushNotificationController() override;

    bool available() const { return available_; }
    // Asks the service for permission to receive remote pushes.
    void registerForPushNotification();
    // `fireTime` in whole seconds since 1970 (device clock).
    void sendLocalNotification(const std::string& key, const std::string& message, int64_t fireTime,
                               const std::optional<std::string>& title = std::nullopt,
                               rt::services::Recurrence recurrence = rt::services::Recurrence::None);
    bool cancelLocalNotification(const std::string& key);

    // The token without its "<" and ">".
    static std::string cleanToken(const std::string& token);

private:
    PushNotificationController();
    void onToken(const std::string& token);

    bool available_ = false;
};

}  // namespace controller
