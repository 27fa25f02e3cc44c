/*
 * Builds the skin and turns its pbRelocate and pbCancel parts into public push buttons; no click
 * handler is added here, so callers attach their own.
 */
#include "view/worldMap/EmptyGridButton.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "platform/skin/SkinLibrary.h"

namespace view::worldMap {

EmptyGridButton::EmptyGridButton() {
    setName("EmptyGridButton");
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    pbRelocate = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbRelocate");
    pbCancel = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbCancel");
}

}  // namespace view::worldMap
