#pragma once
// Push notifications: the permission and the remote token (as ServiceEvents), and local
// notifications by name, text, due time and recurrence.
#include <cstdint>
#include <string>

#include "platform/Event.h"

namespace rt::services {

enum class Recurrence { None, Weekly };

class PushNotifications : public EventDispatcher {
public:
    // ok: the player allowed notifications.
    static constexpr const char* PERMISSION = "pushPermission";
    // ok, field "token": the remote notification token.
    static constexpr const char* TOKEN = "pushToken";

    virtual bool supported() const = 0;
    virtual void requestPermission() = 0;
    // Schedules (or replaces) the local notification `name`, due at `dueMs` (ms since 1970 UTC).
    virtual void scheduleLocal(const std::string& name, const std::string& text, int64_t dueMs,
                               Recurrence recurrence, const std::string& title = "") = 0;
    // Whether a notification of that name was cancelled.
    virtual bool cancel(const std::string& name) = 0;
    virtual void cancelAll() = 0;
};

}  // namespace rt::services
