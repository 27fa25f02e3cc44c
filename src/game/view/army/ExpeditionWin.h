#pragma once
// The expedition window of the 960-wide layout. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::army {

class ExpeditionWin : public view::utils::FullScreenWin {
public:
    ExpeditionWin() : FullScreenWin("ExpeditionWin") {}
};

}  // namespace view::army
