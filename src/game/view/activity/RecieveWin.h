#pragma once
// The compensation gifts. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::activity {

class RecieveWin : public view::utils::FullScreenWin {
public:
    RecieveWin() : FullScreenWin("RecieveWin") {}
};

}  // namespace view::activity
