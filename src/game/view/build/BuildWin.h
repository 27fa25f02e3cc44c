#pragma once
// The building window with its info page. Placeholder until its screen is built: a full-screen
// window with its name whose info page remembers the position it was asked to show.
#include <cstdint>

#include "view/utils/FullScreenWin.h"

namespace view::build {

class BuildInfoPage {
public:
    void showBuildingInfo(int32_t position) { shownPosition = position; }
    int32_t shownPosition = 0;
};

class BuildWin : public view::utils::FullScreenWin {
public:
    BuildWin() : FullScreenWin("BuildWin") {}
    BuildInfoPage infoPage;
};

}  // namespace view::build
