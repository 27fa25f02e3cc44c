#pragma once
// A social network login (the abroad edition's Facebook entry): read permissions, logout, and
// status events.
#include <string>
#include <vector>

#include "platform/Event.h"

namespace rt::services {

class SocialLogin : public EventDispatcher {
public:
    // ok, fields "state" ("opened", "closed", "failed"), "userId", "token".
    static constexpr const char* STATUS = "socialStatus";

    virtual void login(const std::vector<std::string>& readPermissions) = 0;
    virtual void logout() = 0;
    virtual bool loggedIn() const = 0;
};

}  // namespace rt::services
