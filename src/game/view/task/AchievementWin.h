#pragma once
// The achievements. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::task {

class AchievementWin : public view::utils::FullScreenWin {
public:
    AchievementWin() : FullScreenWin("AchievementWin") {}
};

}  // namespace view::task
