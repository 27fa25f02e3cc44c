#pragma once
// The 360 channel (Android, 360 build): its status reports "status_init" (starts the login),
// "status_login" (a JSON object whose "data" holds access_token and expires_in; then
// LOGIN_SUCCESS), "status_switchAccount" (the same without the event) and "status_quit" (its
// "which" 2 ends the application). Malformed report texts are ignored.
#include <string>

#include "controller/ChannelController.h"
#include "controller/UserInfo.h"
#include "utils/Singleton.h"

namespace controller {

class QHPlatformController : public utils::Singleton<QHPlatformController>, public ChannelController {
    friend class utils::Singleton<QHPlatformController>;

public:
    static constexpr const char* STATUS_INIT = "status_init";
    static constexpr const char* STATUS_LOGIN = "status_login";
    static constexpr const char* STATUS_SWITCH_ACCOUNT = "status_switchAccount";
    static constexpr const char* STATUS_QUIT = "status_quit";

    void login();
    const UserInfo& userInfo() const { return userInfo_; }

    // Takes access_token and expires_in of the report's "data" object into `info`; false (and
    // `info` unchanged) for a text that is no JSON object with a "data" object.
    static bool readToken(const std::string& report, UserInfo& info);
    // Whether a quit report asks to end the application ("which" is 2).
    static bool quits(const std::string& report);

private:
    QHPlatformController();
    void onStatus(const std::string& code, const std::string& data);

    UserInfo userInfo_;
};

}  // namespace controller
