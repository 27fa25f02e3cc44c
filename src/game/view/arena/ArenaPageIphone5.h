#pragma once
// The arena page of the 1136-wide layout.
#include "view/arena/ArenaPageBase.h"

namespace view::arena {

class ArenaPageIphone5 : public ArenaPageBase {
public:
    static constexpr const char* SKIN = "ArenaPageSkinIphone5";
    ArenaPageIphone5();
};

}  // namespace view::arena
