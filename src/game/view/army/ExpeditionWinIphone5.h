#pragma once
// The expedition window of the 1136-wide layout. Placeholder until its screen is built: a full-screen window with its name.
#include "interfaces/IExpeditionWin.h"
#include "view/utils/FullScreenWin.h"

namespace view::army {

class ExpeditionWinIphone5 : public view::utils::FullScreenWin, public interfaces::IExpeditionWin {
public:
    ExpeditionWinIphone5() : FullScreenWin("ExpeditionWinIphone5") {}
    void changeTab(int32_t tab) override { currentTab = tab; }
    int32_t currentTab = TAB_STORYCOPY;
};

}  // namespace view::army
