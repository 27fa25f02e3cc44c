#pragma once
// Events of the player's own state, dispatched on RoleDataCache.
#include "platform/Event.h"

namespace events {

class RoleDataEvent : public rt::Event {
public:
    static constexpr const char* BASE_INFO_UPDATE = "base_info_update";
    static constexpr const char* RESOURCE_UPDATE = "resource_update";
    static constexpr const char* OTHER_INFO_UPDATE = "other_info_update";
    static constexpr const char* ROLE_NAME_UPDATE = "role_name_update";

    explicit RoleDataEvent(std::string type) : rt::Event(std::move(type)) {}
};

}  // namespace events
