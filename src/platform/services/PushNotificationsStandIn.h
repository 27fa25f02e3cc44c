/*
 * Holds the switches that decide the push answers and the map of notifications still scheduled.
 * Set the switches before the call they should affect, as they are read while it runs.
 */
#pragma once
// Records push calls, keeps the pending local notifications and answers with configured results.
#include <map>
#include <string>

#include "platform/services/PushNotifications.h"
#include "platform/services/StandIn.h"

namespace rt::services {

class PushNotificationsStandIn : public PushNotifications, public StandIn {
public:
    // PushNotifications is the first base, so the dispatcher exists before StandIn takes a
    // reference to it, and StandIn is destroyed before it.
    PushNotificationsStandIn() : StandIn(static_cast<EventDispatcher&>(*this)) {}

    struct Pending {
        std::string text;
        int64_t dueMs = 0;
        Recurrence recurrence = Recurrence::None;
        std::string title;
    };

    // Affects supported() alone; the other calls work the same when it is false.
    bool isSupported = true;
    bool permissionGranted = true;
    std::string remoteToken = "standin-push-token";

    // A live view, not a copy: later scheduling and cancelling show through it.
    const std::map<std::string, Pending>& pending() const { return pending_; }

    bool supported() const override { return isSupported; }
    void requestPermission() override;
    void scheduleLocal(const std::string& name, const std::string& text, int64_t dueMs, Recurrence r,
                       const std::string& title = "") override;
    bool cancel(const std::string& name) override;
    void cancelAll() override;

private:
    std::map<std::string, Pending> pending_;
};

}  // namespace rt::services
