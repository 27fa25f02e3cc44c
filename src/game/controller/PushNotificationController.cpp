#include "controller/PushNotificationController.h"

#include "platform/services/Services.h"

namespace controller {

void PushNotificationController::sendLocalNotification(const std::string& name, const std::string& text, int64_t time) {
    rt::services::Services::push().scheduleLocal(name, text, time * 1000, rt::services::Recurrence::None);
}

void PushNotificationController::cancelLocalNotification(const std::string& name) {
    rt::services::Services::push().cancel(name);
}

}  // namespace controller
