#pragma once
// The record of the login exchange: the account, the game server's address and the session the
// login server hands out. The saved account ("userData.sav") holds one of these.
//
// Only the members are here so far; the login requests and replies built on it come with the
// login screens. Setting a text also sets its UTF-8 byte length, which the wire layout carries.
#include <cstdint>
#include <string>

namespace protocol::login {

class LoginMessage {
public:
    int command = 0;
    std::string version;
    uint32_t userID = 0;
    uint32_t serverIP = 0;
    int port = 0;
    uint32_t sessionID = 0;
    uint32_t roleID = 0;
    int headID = 0;
    std::string userName;
    std::string password;
    std::string roleName;
    std::string oldPassword;

    void setUserName(std::string v) { userName = std::move(v); userNameLength = static_cast<int>(userName.size()); }
    void setPassword(std::string v) { password = std::move(v); passwordLength = static_cast<int>(password.size()); }
    void setRoleName(std::string v) { roleName = std::move(v); roleNameLength = static_cast<int>(roleName.size()); }
    void setOldPassword(std::string v) {
        oldPassword = std::move(v);
        oldPasswordLength = static_cast<int>(oldPassword.size());
    }

    int userNameLength = 0;
    int passwordLength = 0;
    int roleNameLength = 0;
    int oldPasswordLength = 0;
};

}  // namespace protocol::login
