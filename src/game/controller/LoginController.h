#pragma once
// Takes the player from the login server to the game server: every account request, the
// enter-game request, the login replies (230, 231, 233, 234) and the change confirmations (84, 97),
// the login-mode keep-alive, the wrong-account notice (result code 15), the login with the saved
// account and the switch of the one connection to the game server. What it learns goes into
// LoginDataCache. No request or reply is logged.
#include <cstdint>
#include <string>

#include "utils/Singleton.h"

namespace protocol::login {
class LoginMessage;
}

namespace controller {

class LoginController : public utils::Singleton<LoginController> {
    friend class utils::Singleton<LoginController>;

public:
    static constexpr int32_t HEARTBEAT_INTERVAL = 5000;
    static constexpr int ACCOUNT_ERROR_CODE = 15;
    static constexpr uint32_t MODIFY_TIP_COLOR = 0x00FF00;

    ~LoginController() override;

    // Each answers whether the request went out (false when not connected; nothing is queued).
    // Stores password, name and id in LoginDataCache first, also when the send fails; by name when
    // userID is 0, else by id.
    bool requestLogin(const std::string& password, const std::string& userName = "", int32_t userID = 0);
    bool requestRegister(const std::string& userName, const std::string& password);
    bool requestGuestRegister();
    // With the cache's user id.
    bool createRole(const std::string& roleName, int headID);
    // With the cache's session id.
    bool requestEnterGame(int32_t roleID);
    // Both record the pair that becomes current when the server confirms.
    bool changeUserInfo(int32_t userID, const std::string& userName, const std::string& password);
    bool changePassword(int32_t userID, const std::string& oldPassword, const std::string& newPassword);

    // The login with the saved account (through requestLogin); false without a usable record. A
    // record of another client version is deleted.
    bool autoLogin();
    // Closes the login connection and connects to the game server of the last login in game mode.
    void changeSocket();

    // In login mode an empty CMD_C2L_TICKCOUNT; in game mode the timer removes itself.
    void sendHeartbeatPack();
    // Arms the login keep-alive again (a logout that reconnects in login mode).
    void startHeartbeat();

    void onAccountError();

private:
    LoginController();
    void onGuestRegisterHandler(const protocol::login::LoginMessage& msg);
    void onRegisterHandler(const protocol::login::LoginMessage& msg);
    void onLoginHandler(const protocol::login::LoginMessage& msg);
    void onCreateHandler(const protocol::login::LoginMessage& msg);
    void onModifySuccess();
};

}  // namespace controller
