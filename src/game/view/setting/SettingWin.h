#pragma once
// The settings. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::setting {

class SettingWin : public view::utils::FullScreenWin {
public:
    SettingWin() : FullScreenWin("SettingWin") {}
};

}  // namespace view::setting
