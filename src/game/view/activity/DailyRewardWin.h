#pragma once
// The daily login reward. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::activity {

class DailyRewardWin : public view::utils::FullScreenWin {
public:
    DailyRewardWin() : FullScreenWin("DailyRewardWin") {}
};

}  // namespace view::activity
