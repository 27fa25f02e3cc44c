#pragma once
// The arena ranking. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::arena {

class ArenaRankWin : public view::utils::FullScreenWin {
public:
    ArenaRankWin() : FullScreenWin("ArenaRankWin") {}
};

}  // namespace view::arena
