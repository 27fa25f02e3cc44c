#pragma once
// Events of the tutorial overlay. No payload.
#include "platform/Event.h"

namespace events {

class GuideEvent : public rt::Event {
public:
    // A guide step has ended; windows that rearranged themselves for it lay out again.
    static constexpr const char* GUIDE_STEP_COMPLETE = "guide_step_complete";

    explicit GuideEvent(std::string type) : rt::Event(std::move(type)) {}
};

}  // namespace events
