#pragma once
// The incoming-attack warnings. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::worldMap {

class EarlyWarningWin : public view::utils::FullScreenWin {
public:
    EarlyWarningWin() : FullScreenWin("EarlyWarningWin") {}
};

}  // namespace view::worldMap
