#pragma once
// The player's own state: binds the five role replies (12, 13, 4, 10, 101) and hands each to
// RoleDataCache (the name to LoginDataCache); sends the guide step save (17) and the unread-report
// reset (107).
#include "utils/Singleton.h"

namespace controller {

class RoleController : public utils::Singleton<RoleController> {
    friend class utils::Singleton<RoleController>;

public:
    // Saves the tutorial step on the server; the send result is not looked at.
    void sendGuideEnd(int step);
    void resetUnreadReport();

private:
    RoleController();
};

}  // namespace controller
