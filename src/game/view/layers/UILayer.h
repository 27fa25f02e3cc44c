#pragma once
// The main game layer. Placeholder until the city screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::layers {

class UILayer : public view::utils::FullScreenWin {
public:
    UILayer() : FullScreenWin("UILayer") {}
};

}  // namespace view::layers
