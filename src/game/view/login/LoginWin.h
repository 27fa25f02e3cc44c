#pragma once
// The account window: one layout in four modes (log in, give the account an e-mail name or change
// its password, look at it and log out, register), and the logout with the connection callbacks
// that bring the player into the game again afterwards.
#include <memory>
#include <set>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/FullScreenWin.h"

namespace view::login {

class LoginWin : public view::utils::FullScreenWin {
public:
    static constexpr const char* SKIN = "LoginWinSkin";
    static constexpr int TYPE_LOGIN = 1;
    static constexpr int TYPE_MODIFY = 2;
    static constexpr int TYPE_LOOK = 3;
    static constexpr int TYPE_REGIST = 4;
    // Inputs take at most this many characters, so no text reaches the wire's 255-byte limit.
    static constexpr int MAX_INPUT_CHARS = 63;
    static constexpr uint32_t BUTTON_COOLDOWN = 2000;
    static constexpr double BUTTON_SCALE = 1.5;
    static constexpr const char* HIDDEN_PASSWORD = "********";
    static constexpr uint32_t SUCCESS_TIP_COLOR = 0x00FF00;

    LoginWin();
    ~LoginWin() override;

    int type() const { return type_; }
    void setType(int value);
    // Puts the saved account's name (not secret, unlike its password) into the account field of
    // login mode; nothing without a saved name. For the openings that follow a saved account the
    // automatic login could not use.
    void showSavedName();

    // Forgets the account and its state, shows the server window and connects to the login
    // server again.
    void logout();
    void LoginConnected();
    void ServerConnected();
    void OnDisconnectDoNothing();
    void OnDisconnectReconnectWin();

    // Whether an e-mail address stands somewhere in the text.
    static bool isEmail(const std::string& text);

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txTitle, txAccountName, txNewPassword, txUserName, txPassword, txRepeat,
        txPasswordRepeat, txInfo, txPasswordInfo;
    std::shared_ptr<rt::DisplayObject> mcRepeatInput;
    std::shared_ptr<rt::MovieClip> pbClose;
    std::shared_ptr<view::utils::BitmapButton> pbOperate;
    std::shared_ptr<view::utils::BitmapButton> pbSignIn;

private:
    bool passwordChangeForm() const;
    void onOperate();
    void onSignIn();
    void onRoleData(const std::string& type);
    void listenRoleData();

    int type_ = TYPE_LOGIN;
    // The role-data events still awaited towards the next entry into the game.
    std::set<std::string> pendingRoleData_;
};

}  // namespace view::login
