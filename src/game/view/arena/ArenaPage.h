#pragma once
// The arena page of the 960-wide layout.
#include "view/arena/ArenaPageBase.h"

namespace view::arena {

class ArenaPage : public ArenaPageBase {
public:
    static constexpr const char* SKIN = "ArenaPageSkin";
    ArenaPage();
};

}  // namespace view::arena
