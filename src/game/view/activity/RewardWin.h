#pragma once
// The monthly check-in. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::activity {

class RewardWin : public view::utils::FullScreenWin {
public:
    RewardWin() : FullScreenWin("RewardWin") {}
};

}  // namespace view::activity
