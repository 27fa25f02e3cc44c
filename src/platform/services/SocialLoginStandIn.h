/*
 * Holds the configured login outcome and the logged-in state that login() and logout() maintain.
 * The user id and token are sent only with a successful login.
 */
#pragma once
// Records social-login calls; answers with a configured outcome.
#include <string>

#include "platform/services/SocialLogin.h"
#include "platform/services/StandIn.h"

namespace rt::services {

class SocialLoginStandIn : public SocialLogin, public StandIn {
public:
    SocialLoginStandIn() : StandIn(static_cast<EventDispatcher&>(*this)) {}

    // Read at each login(), so changing it does not alter a login already made.
    bool loginSucceeds = true;
    std::string userId = "standin-user";
    std::string token = "standin-social-token";

    void login(const std::vector<std::string>& readPermissions) override;
    void logout() override;
    bool loggedIn() const override { return loggedIn_; }

private:
    bool loggedIn_ = false;
};

}  // namespace rt::services
