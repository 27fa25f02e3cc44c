#pragma once
// The login's state: the ids of the account and role, the session and the game server's address.
// So far only what the start-up chain reads; the login screens fill the rest.
#include <cstdint>
#include <string>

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

    void CleanUp() {
        userID = 0;
        roleID = 0;
        sessionID = 0;
        serverIP.clear();
        port = 0;
    }

private:
    LoginDataCache() = default;
};

}  // namespace model::login
