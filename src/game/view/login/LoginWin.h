#pragma once
// The login window. Placeholder until its screen is built: a full-screen window with its name and
// the mode it is to open in.
#include "view/utils/FullScreenWin.h"

namespace view::login {

class LoginWin : public view::utils::FullScreenWin {
public:
    static constexpr int TYPE_LOGIN = 1;

    LoginWin() : FullScreenWin("LoginWin") {}

    int type() const { return type_; }
    void setType(int type) { type_ = type; }

private:
    int type_ = TYPE_LOGIN;
};

}  // namespace view::login
