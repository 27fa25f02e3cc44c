#pragma once
// The expedition window of the 1136-wide layout, with its own skin and arena page.
#include "view/army/ExpeditionWinBase.h"

namespace view::army {

class ExpeditionWinIphone5 : public ExpeditionWinBase {
public:
    static constexpr const char* SKIN = "ExpeditionSkinIphone5";
    ExpeditionWinIphone5();
};

}  // namespace view::army
