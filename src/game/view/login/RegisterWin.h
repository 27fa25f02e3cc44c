#pragma once
// The register window. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::login {

class RegisterWin : public view::utils::FullScreenWin {
public:
    RegisterWin() : FullScreenWin("RegisterWin") {}
};

}  // namespace view::login
