#pragma once
// The Lengjing channel (Android, Lengjing build): SDK initialisation and its login at once; a login
// keeps the channel's six-field user record and raises LOGIN_SUCCESS; the SDK's logout logs the SDK
// out and ends the application; its pay.
#include <string>

#include "controller/ChannelController.h"
#include "utils/Singleton.h"

namespace controller {

class LengjingController : public utils::Singleton<LengjingController>, public ChannelController {
    friend class utils::Singleton<LengjingController>;

public:
    // The path of the pay notification on the host of the setting "channel.lengjing.payNotifyUrl".
    static constexpr const char* PAY_NOTIFY_PATH = "/Pay/lj_charge.php";

    struct User {
        std::string channelID, channelUserID, productCode, token, userID, username;
    };
    const User& user() const { return user_; }

    // The SDK's pay: amount in fen, goods name, count, bill and notification address, in this
    // order; its outcome changes nothing here.
    void buy(int amount, const std::string& goodsName, int count, const std::string& billID, const std::string& notifyUrl);
    // The notification address the shop passes to buy().
    std::string payNotifyUrl() const;

private:
    LengjingController();
    User user_;
};

}  // namespace controller
