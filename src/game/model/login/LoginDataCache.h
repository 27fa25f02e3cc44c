#pragma once
// The account and session of the running client: the user id and the credentials last used, the
// game server's address, the role and its portrait, the session id. Every successful login
// rewrites the saved account (its password goes to the secret store, never into the file).
// The password and the session id are never logged.
#include <cstdint>
#include <string>

#include "platform/Event.h"
#include "utils/Singleton.h"

namespace model::login {

class LoginDataCache : public utils::Singleton<LoginDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<LoginDataCache>;

public:
    // Ids pass between the wire (u32) and here bit for bit; 0 = none.
    int32_t userID = 0;
    std::string userName;
    std::string password;
    std::string serverIP;
    int port = 0;
    int32_t roleID = 0;
    int headID = 0;
    uint32_t sessionID = 0;

    // Sets the ids and the game server's address, raises "login_success", writes the saved account.
    void loginSuccess(int32_t userID, uint32_t serverIP, int port, int32_t roleID);
    // Guest registration: the three fields, then "register_success".
    void updateUserData(int32_t userID, std::string userName, std::string password);
    void registerSuccess(int32_t userID);
    // Sets the role id and raises "create_role_success".
    void updateRoleID(int32_t roleID);
    // Sets the role name and raises "role_name_update".
    void updateRoleName(std::string name);

    // The role name as the server sent it, with its "_" suffix.
    const std::string& realRoleName() const { return roleName_; }
    // The role name as players see it: the part before the first "_".
    std::string roleName() const;

    void saveNewUserNameAndPassword(std::string userName, std::string password);
    void changeToNewUserNameAndPassword();
    const std::string& pendingUserName() const { return newUserName_; }

    // Logout: every field back to 0 or empty.
    void CleanUp();

private:
    LoginDataCache() = default;
    std::string roleName_;
    std::string newUserName_;
    std::string newPassword_;
};

}  // namespace model::login
