#pragma once
// The Anzhi channel (Android, Anzhi build): SDK initialisation with the game's Anzhi key, secret and
// name; its status reports "Init_Seccess", "Login_Seccess" (the uid is the third "*" piece of the
// report's text, sent to the login server at once, 210) and "Logout_Seccess" (ends the
// application); its exit flow and its pay view.
#include <string>

#include "controller/ChannelController.h"
#include "utils/Singleton.h"

namespace controller {

class AZPlatformController : public utils::Singleton<AZPlatformController>, public ChannelController {
    friend class utils::Singleton<AZPlatformController>;

public:
    static constexpr const char* INIT_SUCCESS = "Init_Seccess";
    static constexpr const char* LOGIN_SUCCESS_CODE = "Login_Seccess";
    static constexpr const char* LOGOUT_SUCCESS = "Logout_Seccess";

    bool isLogined = false;
    const std::string& uid() const { return uid_; }

    void login();
    // CMD_C2L_REQ_ANZHI_PLATFORM_LOGIN with the uid (dropped when not connected).
    void sendSid();
    // The SDK's pay view: the bill, its price in yuan and the description with its first "{amount}"
    // replaced by the price.
    void buy(const std::string& billID, int price, const std::string& description);
    // The SDK's exit flow; its confirmation comes back as "Logout_Seccess".
    void logout();

    // The third "*" piece of a login report's text; "" with fewer pieces.
    static std::string uidOf(const std::string& report);

private:
    AZPlatformController();
    void onStatus(const std::string& code, const std::string& data);

    std::string uid_;
};

}  // namespace controller
