#pragma once
// An item's details. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::item {

class EquipDetailWin : public view::utils::FullScreenWin {
public:
    EquipDetailWin() : FullScreenWin("EquipDetailWin") {}
};

}  // namespace view::item
