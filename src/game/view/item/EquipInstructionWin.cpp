/*
 * Builds a pop-up from its skin, fills in the help text whenever the window joins the display, and
 * has the close button ask the tip layer to remove the window.
 */
#include "view/item/EquipInstructionWin.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/layers/TipLayer.h"

namespace view::item {

EquipInstructionWin::EquipInstructionWin() {
    setName("EquipInstructionWin");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    txContent = rt::SkinLibrary::child<rt::TextField>(*skin, "txContent");
    txContent->setMouseEnabled(false);
    // The pack is read once the window is shown: it may not be loaded when the window is built.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAdded", [this](rt::Event& e) {
        // Only the window's own arrival loads the text; an event aimed at another object is
        // ignored.
        if (e.target() != static_cast<rt::EventDispatcher*>(this)) return;
        // Without an entry in the pack the help is an empty string, so the field is blanked.
        const std::string help = managers::LanguageManager::getStringFromFile(HELP_FILE, HELP_TEXT).value_or("");
        txContent->setText(managers::LanguageManager::fillAll(help, "\\n", "\n"));
    });
    pbClose = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbClose");
    pbClose->addEventListener(rt::MouseEvent::CLICK, this, "onClose",
                              [](rt::Event&) { managers::StageManager::tipLayer()->removeWin(); });
}

}  // namespace view::item
