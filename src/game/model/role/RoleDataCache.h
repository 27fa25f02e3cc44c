#pragma once
// The player's own state. So far only its events, the saved guide step and what the login screens
// read; the role replies that fill it come with the player-state screens.
#include "platform/Event.h"
#include "utils/Singleton.h"

namespace model::role {

class RoleDataCache : public utils::Singleton<RoleDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<RoleDataCache>;

public:
    // The tutorial step saved on the server.
    int guideStep = 0;
    // The king level.
    int level = 0;
    // Whether the account already has its e-mail name.
    bool hasModifyAccount = false;

    void CleanUp() {
        guideStep = 0;
        level = 0;
        hasModifyAccount = false;
    }

private:
    RoleDataCache() = default;
};

}  // namespace model::role
