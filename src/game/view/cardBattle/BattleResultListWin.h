#pragma once
// The battle reports. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::cardBattle {

class BattleResultListWin : public view::utils::FullScreenWin {
public:
    BattleResultListWin() : FullScreenWin("BattleResultListWin") {}
};

}  // namespace view::cardBattle
