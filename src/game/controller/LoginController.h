#pragma once
// The login exchange's controller. So far what the start-up chain and the server window use: the
// login with the saved account, the enter-game request and the login-mode keep-alive; the login
// replies come with the login screens.
#include <cstdint>
#include <string>

#include "utils/Singleton.h"

namespace controller {

class LoginController : public utils::Singleton<LoginController> {
    friend class utils::Singleton<LoginController>;

public:
    static constexpr int32_t HEARTBEAT_INTERVAL = 5000;

    ~LoginController() override;
    // Sends CMD_C2S_PLAYER_LOGIN (role id, the session id of the login reply); false when not
    // connected.
    bool requestEnterGame(int roleID);
    // The login with the saved account: sent when the account has a password and was saved by this
    // client version; an account of another version is deleted. Whether the request was sent.
    bool autoLogin();
    // Starts the login-mode keep-alive again (after a logout); a running one is not doubled.
    void armHeartbeat();
    // In login mode an empty CMD_C2L_TICKCOUNT; in game mode the timer removes itself.
    void sendHeartbeatPack();
    // Stores the three values in LoginDataCache, then sends CMD_C2L_REQ_LOGIN, by name when
    // `userID` is 0, else by id.
    bool requestLogin(const std::string& password, const std::string& userName = "", int userID = 0);
    // CMD_C2L_REQ_REGIST with the pair.
    bool requestRegister(const std::string& userName, const std::string& password);
    // CMD_C2L_REQ_CREATECHAR with the cache's user id.
    bool createRole(const std::string& roleName, int headID);
    // CMD_C2S_REQ_CHANGE_ACCOUNT: a new account name and password.
    bool changeUserInfo(int userID, const std::string& userName, const std::string& password);
    // CMD_C2S_REQ_CHANGE_PASSWORD.
    bool changePassword(int userID, const std::string& oldPassword, const std::string& newPassword);
    // The server's confirmation of an account or password change: the green MODIFY_SUCCESS tip.
    void onModifySuccess();

private:
    LoginController();
};

}  // namespace controller
