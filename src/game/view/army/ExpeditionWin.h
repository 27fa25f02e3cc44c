#pragma once
// The expedition window of the 960-wide layout. Placeholder until its screen is built: a full-screen window with its name.
#include "interfaces/IExpeditionWin.h"
#include "view/utils/FullScreenWin.h"

namespace view::army {

class ExpeditionWin : public view::utils::FullScreenWin, public interfaces::IExpeditionWin {
public:
    ExpeditionWin() : FullScreenWin("ExpeditionWin") {}
    void changeTab(int32_t tab) override { currentTab = tab; }
    int32_t currentTab = TAB_STORYCOPY;
};

}  // namespace view::army
