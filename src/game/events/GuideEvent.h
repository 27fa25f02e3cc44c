#pragma once
// Events of the tutorial overlay. No payload.
#include <memory>
#include <string>

#include "platform/Event.h"

namespace events {

class GuideEvent : public rt::Event {
public:
    // A guide step has ended; windows that rearranged themselves for it lay out again.
    static constexpr const char* GUIDE_STEP_COMPLETE = "guide_step_complete";

    explicit GuideEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {}

    std::unique_ptr<GuideEvent> clone() const;
    std::string toString() const;
};

}  // namespace events
