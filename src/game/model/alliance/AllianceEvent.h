#pragma once
// Events of AllianceDataCache; no payload.
#include <string>

#include "platform/Event.h"

namespace model::alliance {

class AllianceEvent : public rt::Event {
public:
    static constexpr const char* REINFORCE_UPDATE = "reinforce_update";

    explicit AllianceEvent(std::string type) : rt::Event(std::move(type)) {}
};

}  // namespace model::alliance
