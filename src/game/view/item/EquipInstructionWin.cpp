#include "view/item/EquipInstructionWin.h"

#include "managers/StageManager.h"
#include "platform/display/MouseEvent.h"
#include "view/layers/TipLayer.h"

namespace view::item {

EquipInstructionWin::EquipInstructionWin() {
    setName("EquipInstructionWin");
    graphics().beginFill(0x2A2018, 0.95);
    graphics().drawRect(0, 0, 480, 320);
    graphics().endFill();
    pbClose = std::make_shared<rt::Sprite>();
    pbClose->setName("pbClose");
    pbClose->graphics().beginFill(0x993322, 1);
    pbClose->graphics().drawRect(0, 0, 44, 44);
    pbClose->graphics().endFill();
    pbClose->setX(430);
    pbClose->setY(6);
    pbClose->setButtonMode(true);
    pbClose->addEventListener(rt::MouseEvent::CLICK, this, "onClose",
                              [](rt::Event&) { managers::StageManager::tipLayer()->removeWin(); });
    addChild(pbClose);
}

}  // namespace view::item
