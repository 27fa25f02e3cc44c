/*
 * Imitates push notifications by recording each call and keeping a map of scheduled notifications
 * by name. Nothing here fires a notification when it falls due; entries stay until they are
 * cancelled.
 */
#include "platform/services/PushNotificationsStandIn.h"

namespace rt::services {

void PushNotificationsStandIn::requestPermission() {
    record_.add("requestPermission");
    answer(PERMISSION, permissionGranted);
    // The token follows the permission answer, and a refusal sends no token event.
    if (permissionGranted) answer(TOKEN, true, {{"token", remoteToken}});
}

void PushNotificationsStandIn::scheduleLocal(const std::string& name, const std::string& text, int64_t dueMs,
                                             Recurrence r, const std::string& title) {
    std::vector<std::string> args{name, text, std::to_string(dueMs), r == Recurrence::Weekly ? "weekly" : "once"};
    // The title is recorded only when given, so a record has four or five arguments.
    if (!title.empty()) args.push_back(title);
    record_.add("scheduleLocal", std::move(args));
    pending_[name] = {text, dueMs, r, title};
}

bool PushNotificationsStandIn::cancel(const std::string& name) {
    record_.add("cancel", {name});
    // erase() returns 0 or 1 for a map, so cancelling an unknown or already cancelled name gives
    // false.
    return pending_.erase(name) > 0;
}

void PushNotificationsStandIn::cancelAll() {
    record_.add("cancelAll");
    pending_.clear();
}

}  // namespace rt::services
