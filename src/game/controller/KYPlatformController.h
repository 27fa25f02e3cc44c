#pragma once
// The Kuaiyong channel (iOS, Kuaiyong build): SDK initialisation with the product id and key,
// login option "1" and its account view at once; a login callback's token is kept and raises
// LOGIN_SUCCESS, a logout opens the account view again; its user view and its pay view.
#include <string>

#include "controller/ChannelController.h"
#include "utils/Singleton.h"

namespace controller {

class KYPlatformController : public utils::Singleton<KYPlatformController>, public ChannelController {
    friend class utils::Singleton<KYPlatformController>;

public:
    static constexpr const char* LOGIN_OPTION = "1";

    const std::string& tokenKey() const { return tokenKey_; }
    // The SDK's user set-up view.
    void showLogin();
    // The SDK's pay view: the bill, the whole-yuan price with two decimals, the product, the
    // description; the zone is not passed on.
    void buy(int price, const std::string& billID, const std::string& description, int zone);

private:
    KYPlatformController();
    std::string tokenKey_;
};

}  // namespace controller
