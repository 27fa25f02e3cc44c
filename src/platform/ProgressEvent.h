#pragma once
// Progress of a load: bytes received so far and the expected total (0 while unknown).
#include <cstdint>

#include "platform/Event.h"

namespace rt {

class ProgressEvent : public Event {
public:
    ProgressEvent(std::string type, uint64_t bytesLoaded, uint64_t bytesTotal)
        : Event(std::move(type)), bytesLoaded_(bytesLoaded), bytesTotal_(bytesTotal) {}
    uint64_t bytesLoaded() const { return bytesLoaded_; }
    uint64_t bytesTotal() const { return bytesTotal_; }

private:
    uint64_t bytesLoaded_;
    uint64_t bytesTotal_;
};

}  // namespace rt
