#pragma once
// Takes the player from the login server to the game server: every account request, the
// enter-game request, the login replies (230, 231, 233, 234) and the change confirmations (84, 97),
// the login-mode keep-alive, the wrong-account notice (result code 15), the refused-session notice
// of the game server (SESSION_REFUSED_CODE), the login with the saved account and the switch of the
// one connection to the game server. What it learns goes into
// LoginDataCache. No request or reply is logged.
#include <cstdint>
#include <optional>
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
    // The game server does not know the session of an enter-game request (it restarted since the
    // login, say); the notice comes before it closes the connection.
    static constexpr int SESSION_REFUSED_CODE = 33;
    // At most one login of its own in this time: a server that refuses even a fresh session leaves
    // the player at the disconnect window instead of in a loop. A login that got into the game
    // ends the pause.
    static constexpr int32_t RELOGIN_PAUSE = 30000;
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
    // Whether a refused login opened the account window since the last call: the entry into the
    // game that follows is then a whole one (the main game layer shown again, the tutorial resumed
    // at the server's step), as after a logout. Asked once by each entry.
    bool takeWholeEntry();
    // The next entry is a whole one (as after a refused login): what the player was led through is
    // gone with the line, so the tutorial starts again at the server's step.
    void requireWholeEntry() { wholeEntry_ = true; }
    // The game server refused the session: back to the login server in login mode and, once it is
    // connected, a login with the account in use (the saved one when the cache has no password),
    // else the account window. The login reply then switches to the game server, where the
    // connection's current connect callback sends the enter-game request with the new session.
    void onSessionRefused();

private:
    LoginController();
    void onGuestRegisterHandler(const protocol::login::LoginMessage& msg);
    void onRegisterHandler(const protocol::login::LoginMessage& msg);
    void onLoginHandler(const protocol::login::LoginMessage& msg);
    void onCreateHandler(const protocol::login::LoginMessage& msg);
    void onModifySuccess();
    void loginAgain();
    // The account window in login mode, usable whatever the stage shows: the account the refused
    // login was for is gone, so its tutorial (overlay and watchers), its open window, the loading
    // page and the disconnect window go too.
    void showAccountWindow(bool withSavedName);

    std::optional<int32_t> lastRelogin_;
    bool wholeEntry_ = false;
};

}  // namespace controller
