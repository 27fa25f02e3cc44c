#pragma once
// The target panel of a world-map cell or story copy. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::worldMap {

class PlayerPositionInfo : public view::utils::FullScreenWin {
public:
    PlayerPositionInfo() : FullScreenWin("PlayerPositionInfo") {}
};

}  // namespace view::worldMap
