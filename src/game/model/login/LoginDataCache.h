#pragma once
// The login's state: the ids of the account and role, the session and the game server's address.
// So far only what the start-up chain and the login screens read.
#include <cstdint>
#include <string>

#include "events/LoginEvent.h"
#include "platform/Event.h"
#include "utils/Singleton.h"

namespace model::login {

class LoginDataCache : public utils::Singleton<LoginDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<LoginDataCache>;

public:
    uint32_t userID = 0;
    int roleID = 0;
    uint32_t sessionID = 0;
    std::string serverIP;
    int port = 0;
    std::string userName;
    std::string password;
    // The portrait the role creation window has chosen.
    int headID = 0;
    // The full role name as the server knows it ("name_suffix").
    std::string realRoleName;

    // The display part of the role name: the text before the first "_".
    std::string roleName() const { return realRoleName.substr(0, realRoleName.find('_')); }

    void CleanUp() {
        userID = 0;
        roleID = 0;
        sessionID = 0;
        serverIP.clear();
        port = 0;
        userName.clear();
        password.clear();
        headID = 0;
        realRoleName.clear();
    }

private:
    LoginDataCache() = default;
};

}  // namespace model::login
