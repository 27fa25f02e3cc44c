#pragma once
// Events of the player's own state, dispatched on RoleDataCache ("role_name_update" on
// LoginDataCache). No payload.
#include "platform/Event.h"

namespace events {

class RoleDataEvent : public rt::Event {
public:
    static constexpr const char* RESOURCE_UPDATE = "resource_update";
    static constexpr const char* MISSION_INFO_UPDATA = "mission_info_updata";
    static constexpr const char* KING_LEVL_UP = "king_levl_up";
    static constexpr const char* BASE_INFO_UPDATE = "base_info_update";
    static constexpr const char* OTHER_INFO_UPDATE = "other_info_update";
    static constexpr const char* BIGMAP_OTHER_INFO_UPDATE = "bigmap_other_info_update";
    static constexpr const char* ROLE_NAME_UPDATE = "role_name_update";

    explicit RoleDataEvent(std::string type) : rt::Event(std::move(type)) {}
};

}  // namespace events
