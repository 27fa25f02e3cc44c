#pragma once
// The diamond shop and VIP book. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::shop {

class ShopWin : public view::utils::FullScreenWin {
public:
    ShopWin() : FullScreenWin("ShopWin") {}
};

}  // namespace view::shop
