#pragma once
// The equipment instructions. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::item {

class EquipInstructionWin : public view::utils::FullScreenWin {
public:
    EquipInstructionWin() : FullScreenWin("EquipInstructionWin") {}
};

}  // namespace view::item
