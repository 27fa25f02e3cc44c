#pragma once
// The stamina potions. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::shop {

class PotionWin : public view::utils::FullScreenWin {
public:
    PotionWin() : FullScreenWin("PotionWin") {}
};

}  // namespace view::shop
