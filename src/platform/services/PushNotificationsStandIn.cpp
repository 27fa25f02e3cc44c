#include "platform/services/PushNotificationsStandIn.h"

namespace rt::services {

void PushNotificationsStandIn::requestPermission() {
    record_.add("requestPermission");
    answer(PERMISSION, permissionGranted);
    if (permissionGranted) answer(TOKEN, true, {{"token", remoteToken}});
}

void PushNotificationsStandIn::scheduleLocal(const std::string& name, const std::string& text, int64_t dueMs,
                                             Recurrence r) {
    record_.add("scheduleLocal", {name, text, std::to_string(dueMs), r == Recurrence::Weekly ? "weekly" : "once"});
    pending_[name] = {text, dueMs, r};
}

void PushNotificationsStandIn::cancel(const std::string& name) {
    record_.add("cancel", {name});
    pending_.erase(name);
}

void PushNotificationsStandIn::cancelAll() {
    record_.add("cancelAll");
    pending_.clear();
}

}  // namespace rt::services
