#pragma once
// The expedition window of the 1136-wide layout. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::army {

class ExpeditionWinIphone5 : public view::utils::FullScreenWin {
public:
    ExpeditionWinIphone5() : FullScreenWin("ExpeditionWinIphone5") {}
};

}  // namespace view::army
