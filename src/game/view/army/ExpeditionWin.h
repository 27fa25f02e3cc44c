#pragma once
// The expedition window of the 960-wide layout. Placeholder until its screen is built: a full-screen
// window with its name; the world tab shows the world-map page.
#include "interfaces/IExpeditionWin.h"
#include "view/utils/FullScreenWin.h"
#include "view/worldMap/WorldMap.h"

namespace view::army {

class ExpeditionWin : public view::utils::FullScreenWin, public interfaces::IExpeditionWin {
public:
    ExpeditionWin() : FullScreenWin("ExpeditionWin") {}
    void changeTab(int32_t tab) override {
        currentTab = tab;
        if (tab == TAB_WORLDCONQUER && !worldMapPage && worldMap::WorldMap::canBuild()) {
            worldMapPage = std::make_shared<worldMap::WorldMap>();
            worldMapPage->setX(0);
        }
        if (!worldMapPage) return;
        if (tab == TAB_WORLDCONQUER)
            worldMapPage->show(this, 0);
        else
            worldMapPage->remove();
    }
    void goExpedition(int32_t armyIndex) override {
        if (currentTab == TAB_WORLDCONQUER && worldMapPage) worldMapPage->goExpedition(armyIndex);
    }
    int32_t currentTab = TAB_STORYCOPY;
    std::shared_ptr<worldMap::WorldMap> worldMapPage;
};

}  // namespace view::army
