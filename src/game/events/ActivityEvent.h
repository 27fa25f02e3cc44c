/*
 * Tells listeners which part of the activity data changed, by the event's type string alone; a
 * listener that needs the new values has to read them elsewhere.
 */
#pragma once
// Events of ActivityDataCache; none carries a payload.
#include <string>

#include "platform/Event.h"

namespace events {

class ActivityEvent : public rt::Event {
public:
    static constexpr const char* LOTTERY_RESULT_UPDATE = "lottery_result_update";
    static constexpr const char* ACTIVITY_STATUS_UPDATE = "activity_status_update";
    static constexpr const char* ACTIVITY_NOTICE_UPDATE = "activity_notice_update";
    static constexpr const char* ACTIVITY_REPAIR_UPDATE = "activity_repair_update";

    // Being explicit, it keeps a bare string from turning into an event unnoticed.
    explicit ActivityEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {}
};

}  // namespace events
