#pragma once
// The UC channel (Android, UC build): SDK initialisation with the game's UC ids, its floating
// button, the channel login with its session id, the session id for the login server (206), the
// role's extended data once the role's base data arrived after a login, the SDK's logout (the
// game's logout), its exit flow and its pay view.
#include <string>

#include "controller/ChannelController.h"
#include "utils/Singleton.h"

namespace model::config::shop {
class ShopVo;
}

namespace controller {

class UCPlatformController : public utils::Singleton<UCPlatformController>, public ChannelController {
    friend class utils::Singleton<UCPlatformController>;

public:
    // The extended data's type at a role's login.
    static constexpr const char* LOGIN_TYPE = "loginGameRole";
    static constexpr const char* SERVER_NAME = "ucServer";
    static constexpr const char* ZONE_NAME = "九游测试服";

    ~UCPlatformController() override;

    bool isLogined = false;
    bool isInitSucceeded() const { return initSucceeded_; }
    const std::string& sid() const { return sid_; }
    int serverID() const { return 0; }

    // Logged out with an empty session id; then the SDK login, once the SDK is initialised.
    void login();
    // CMD_C2L_REQ_UC_PLATFORM_LOGIN with the session id (dropped when not connected).
    void sendSid();
    // The SDK's pay view for a bill the game server made for this shop row.
    void buy(const model::config::shop::ShopVo& row, const std::string& billID);
    // The SDK's exit flow; a confirmed exit ends the application.
    void exitSDK();

    // The extended data's JSON text for a role (no white space, keys in the SDK's order).
    static std::string extendData(int roleID, const std::string& roleName, int roleLevel);

private:
    UCPlatformController();
    void onLoginSucceeded(const std::string& sid);
    void submitExtendData();

    bool initSucceeded_ = false;
    bool waitingBaseInfo_ = false;
    std::string sid_;
};

}  // namespace controller
