#pragma once
// Events of DutyDataCache: the check-in, the duty list and the main tasks were updated.
#include <string>

#include "platform/Event.h"

namespace events {

class DutyEvent : public rt::Event {
public:
    static constexpr const char* CHECK_IN_UPDATE = "check_in_update";
    static constexpr const char* DUTY_UPDATE = "duty_update";
    static constexpr const char* MAIN_TASK = "main_task_update";

    explicit DutyEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {}
};

}  // namespace events
