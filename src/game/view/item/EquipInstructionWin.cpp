#include "view/item/EquipInstructionWin.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "managers/StageManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/layers/TipLayer.h"

namespace view::item {

EquipInstructionWin::EquipInstructionWin() {
    setName("EquipInstructionWin");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    pbClose = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbClose");
    pbClose->addEventListener(rt::MouseEvent::CLICK, this, "onClose",
                              [](rt::Event&) { managers::StageManager::tipLayer()->removeWin(); });
}

}  // namespace view::item
