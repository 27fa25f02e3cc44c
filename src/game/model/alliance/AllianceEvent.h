/*
 * Names the change events of the alliance cache; a listener reads the new data from the cache,
 * since the event adds nothing to its type.
 */
#pragma once
// Events of AllianceDataCache; no payload.
#include <string>

#include "platform/Event.h"

namespace model::alliance {

class AllianceEvent : public rt::Event {
public:
    static constexpr const char* MY_ALLIANCE_UPDATE = "my_alliance_update";
    static constexpr const char* ALLIANCE_LIST_UPDATE = "alliance_list_update";
    static constexpr const char* ALLIANCE_FIND_RESULT_UPDATE = "alliance_find_result_update";
    static constexpr const char* REINFORCE_UPDATE = "reinforce_update";
    static constexpr const char* RECHARGE_UPDATE = "recharge_update";
    static constexpr const char* RECHARGE_REWARD_UPDATE = "recharge_reward_update";

    // Explicit, so a plain string does not silently turn into an event.
    explicit AllianceEvent(std::string type) : rt::Event(std::move(type)) {}
};

}  // namespace model::alliance
