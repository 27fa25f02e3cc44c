#pragma once
// Stand-in of the equipment instruction pop-up until the equipment views exist: a panel whose
// close button takes it off the tip layer.
#include <memory>

#include "platform/display/Sprite.h"

namespace view::item {

class EquipInstructionWin : public rt::Sprite {
public:
    EquipInstructionWin();

    std::shared_ptr<rt::Sprite> pbClose;
};

}  // namespace view::item
