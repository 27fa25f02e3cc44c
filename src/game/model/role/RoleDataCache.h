#pragma once
// The player's own state. So far only its events and the saved guide step; the role replies that
// fill it come with the player-state screens.
#include "platform/Event.h"
#include "utils/Singleton.h"

namespace model::role {

class RoleDataCache : public utils::Singleton<RoleDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<RoleDataCache>;

public:
    // The tutorial step saved on the server.
    int guideStep = 0;

private:
    RoleDataCache() = default;
};

}  // namespace model::role
