#pragma once
// The base of the windows that cover the whole 1136 x 640 layout (the server, login, registration,
// build and early-warning windows, and the activity windows through ActivityWinFrame): a sprite
// named after its class whose invisible fill spans the layout, so that a tap anywhere on the window
// lands on it and never on the screen beneath. Other windows use its layout size to cover or centre
// themselves the same way.
#include <string>

#include "platform/display/Sprite.h"

namespace view::utils {

class FullScreenWin : public rt::Sprite {
public:
    static constexpr int LAYOUT_WIDTH = 1136;
    static constexpr int LAYOUT_HEIGHT = 640;

    explicit FullScreenWin(std::string className) {
        setName(std::move(className));
        graphics().beginFill(0x000000, 0);
        graphics().drawRect(0, 0, LAYOUT_WIDTH, LAYOUT_HEIGHT);
        graphics().endFill();
    }
};

}  // namespace view::utils
