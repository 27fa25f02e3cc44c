#pragma once
// Local notifications of the game, passed to the platform's push service.
#include <cstdint>
#include <string>

#include "utils/Singleton.h"

namespace controller {

class PushNotificationController : public utils::Singleton<PushNotificationController> {
    friend class utils::Singleton<PushNotificationController>;

public:
    // Schedules (or replaces) the notification `name` at `time`, seconds since 1970 on the device
    // clock.
    void sendLocalNotification(const std::string& name, const std::string& text, int64_t time);
    void cancelLocalNotification(const std::string& name);

private:
    PushNotificationController() = default;
};

}  // namespace controller
