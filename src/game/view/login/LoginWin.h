#pragma once
// The login window. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::login {

class LoginWin : public view::utils::FullScreenWin {
public:
    LoginWin() : FullScreenWin("LoginWin") {}
};

}  // namespace view::login
