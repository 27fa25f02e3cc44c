#pragma once
// The server window. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::login {

class ServerWin : public view::utils::FullScreenWin {
public:
    ServerWin() : FullScreenWin("ServerWin") {}
};

}  // namespace view::login
