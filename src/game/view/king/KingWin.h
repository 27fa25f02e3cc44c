#pragma once
// The king window. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::king {

class KingWin : public view::utils::FullScreenWin {
public:
    KingWin() : FullScreenWin("KingWin") {}
};

}  // namespace view::king
