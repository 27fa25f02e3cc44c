#pragma once
// The main buttons. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::city {

class MainUI : public view::utils::FullScreenWin {
public:
    MainUI() : FullScreenWin("MainUI") {}
};

}  // namespace view::city
