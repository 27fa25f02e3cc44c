/*
 * Holds the account and session fields and tells listeners about login, registration and role
 * changes. The fields are set before the event goes out, so a listener reads the new values. A
 * login also writes the credentials to the local save. A second pair of credentials can wait
 * beside the current one until it is switched in.
 */
#include "model/login/LoginDataCache.h"

#include "events/LoginEvent.h"
#include "events/RoleDataEvent.h"
#include "managers/LocalSaveManager.h"
#include "model/global/GameConst.h"
#include "protocol/login/LoginMessage.h"

namespace model::login {

void LoginDataCache::loginSuccess(int32_t user, uint32_t ip, int p, int32_t role) {
    userID = user;
    port = p;
    roleID = role;
    serverIP = protocol::login::LoginMessage::ipToText(ip);
    dispatchEvent(events::LoginEvent(events::LoginEvent::LOGIN_SUCCESS));
    // Filled after the event, so the save takes the user name and password as the listeners left
    // them.
    protocol::login::LoginMessage record;
    record.userID = static_cast<uint32_t>(user);
    record.setUserName(userName);
    record.setPassword(password);
    record.version = global::GameConst::GAME_VERSION;
    managers::LocalSaveManager::saveAccount(record);
}

void LoginDataCache::updateUserData(int32_t user, std::string name, std::string pass) {
    userID = user;
    userName = std::move(name);
    password = std::move(pass);
    dispatchEvent(events::LoginEvent(events::LoginEvent::REGISTER_SUCCESS));
}

void LoginDataCache::registerSuccess(int32_t user) {
    userID = user;
    dispatchEvent(events::LoginEvent(events::LoginEvent::REGISTER_SUCCESS));
}

void LoginDataCache::updateRoleID(int32_t role) {
    roleID = role;
    dispatchEvent(events::LoginEvent(events::LoginEvent::CREATE_ROLE_SUCCESS));
}

void LoginDataCache::updateRoleName(std::string name) {
    roleName_ = std::move(name);
    dispatchEvent(events::RoleDataEvent(events::RoleDataEvent::ROLE_NAME_UPDATE));
}

// Without a "_" find gives npos and the whole name is returned: "Tom_12" gives "Tom", "Tom" stays
// "Tom".
std::string LoginDataCache::roleName() const { return roleName_.substr(0, roleName_.find('_')); }

void LoginDataCache::saveNewUserNameAndPassword(std::string name, std::string pass) {
    newUserName_ = std::move(name);
    newPassword_ = std::move(pass);
}

void LoginDataCache::changeToNewUserNameAndPassword() {
    // Copied, not moved, so pendingUserName still answers afterwards. Nothing must have been
    // skipped before: without a saved pair both credentials become empty.
    userName = newUserName_;
    password = newPassword_;
}

void LoginDataCache::CleanUp() {
    userID = 0;
    port = 0;
    roleID = 0;
    headID = 0;
    sessionID = 0;
    userName.clear();
    password.clear();
    serverIP.clear();
    roleName_.clear();
    newUserName_.clear();
    newPassword_.clear();
}

}  // namespace model::login
