#pragma once
// The base of a full-screen window that is still a placeholder: a sprite named after its class,
// covering the 1136 x 640 layout with an invisible area so that it takes the clicks a window would.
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
