#pragma once
// The expedition window of the 960-wide layout, with its own skin and arena page.
#include "view/army/ExpeditionWinBase.h"

namespace view::army {

class ExpeditionWin : public ExpeditionWinBase {
public:
    static constexpr const char* SKIN = "ExpeditionSkin";
    ExpeditionWin();
};

}  // namespace view::army
