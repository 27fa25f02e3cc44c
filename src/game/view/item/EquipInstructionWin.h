#pragma once
// The equipment help pop-up the hero book's pages open from their detail button; its close button
// takes it off the tip layer.
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace view::item {

class EquipInstructionWin : public rt::Sprite {
public:
    static constexpr const char* SKIN = "EquipInstructionSkin";

    EquipInstructionWin();

    std::shared_ptr<rt::MovieClip> skin;
    rt::DisplayObjectPtr pbClose;
};

}  // namespace view::item
