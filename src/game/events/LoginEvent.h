#pragma once
// Events of the login, dispatched on LoginDataCache. No payload.
#include "platform/Event.h"

namespace events {

class LoginEvent : public rt::Event {
public:
    static constexpr const char* LOGIN_SUCCESS = "login_success";
    static constexpr const char* REGISTER_SUCCESS = "register_success";
    static constexpr const char* CREATE_ROLE_SUCCESS = "create_role_success";
    // The connection to the login server is up in a channel build: the server window may log in.
    static constexpr const char* PREPARE_LOGIN = "prepare_login";

    explicit LoginEvent(std::string type) : rt::Event(std::move(type)) {}
};

}  // namespace events
