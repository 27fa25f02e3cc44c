/*
 * Builds the skin before looking up its close button, so both members are set when a derived
 * constructor's body runs.
 */
#include "view/activity/ActivityWinFrame.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "platform/skin/SkinLibrary.h"

namespace view::activity {

ActivityWinFrame::ActivityWinFrame(std::string className, const char* skinName)
    : FullScreenWin(std::move(className)) {
    skin = rt::SkinLibrary::build(skinName);
    // A skin 736 wide starts at (1136 - 736) / 2 = 200.
    skin->setX((LAYOUT_WIDTH - skin->width()) / 2);
    skin->setY((LAYOUT_HEIGHT - skin->height()) / 2);
    addChild(skin);
    pbClose = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbClose");
}

}  // namespace view::activity
