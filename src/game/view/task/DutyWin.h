#pragma once
// The tasks and duties. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::task {

class DutyWin : public view::utils::FullScreenWin {
public:
    DutyWin() : FullScreenWin("DutyWin") {}
};

}  // namespace view::task
