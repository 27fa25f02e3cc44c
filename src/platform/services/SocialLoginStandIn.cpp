/*
 * Imitates a social login, updating the logged-in flag before each status event so that a listener
 * asking loggedIn() gets the new state.
 */
#include "platform/services/SocialLoginStandIn.h"

namespace rt::services {

void SocialLoginStandIn::login(const std::vector<std::string>& readPermissions) {
    record_.add("login", readPermissions);
    // A failed login also clears an earlier successful one.
    loggedIn_ = loginSucceeds;
    if (loginSucceeds) {
        answer(STATUS, true, {{"state", "opened"}, {"userId", userId}, {"token", token}});
    } else {
        answer(STATUS, false, {{"state", "failed"}});
    }
}

void SocialLoginStandIn::logout() {
    record_.add("logout");
    loggedIn_ = false;
    answer(STATUS, true, {{"state", "closed"}});
}

}  // namespace rt::services
