#pragma once
// The equipment help pop-up the hero book's pages open from their detail button: a short help text
// from the language pack (every "\n" pair a line break), and the close button that takes it off
// the tip layer.
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::item {

class EquipInstructionWin : public rt::Sprite {
public:
    static constexpr const char* SKIN = "EquipInstructionSkin";
    static constexpr const char* HELP_FILE = "EquipHelp";
    static constexpr int32_t HELP_TEXT = 1;

    EquipInstructionWin();

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txContent;
    rt::DisplayObjectPtr pbClose;
};

}  // namespace view::item
