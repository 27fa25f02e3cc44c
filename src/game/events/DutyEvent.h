#pragma once
// Events of DutyDataCache: the duty list and the main task were updated.
#include <string>

#include "platform/Event.h"

namespace events {

class DutyEvent : public rt::Event {
public:
    static constexpr const char* DUTY_UPDATE = "duty_update";
    static constexpr const char* MAIN_TASK = "main_task_update";

    explicit DutyEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {}
};

}  // namespace events
