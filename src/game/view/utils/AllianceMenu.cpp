/*
 * Keeps one shared menu whose items depend on the alliance last given to it. show() creates it on
 * first use, fills it and places it, and a chosen item comes back through doFunc() as its id.
 */
#include "view/utils/AllianceMenu.h"

#include "controller/AllianceController.h"
#include "enum/AllianceMenuItemEnum.h"

namespace view::utils {

AllianceMenu::AllianceMenu() {
    space = SPACE;
    padding = PADDING;
    makeBubble(BACKGROUND, WIDTH);
    updateSize();
}

std::shared_ptr<AllianceMenu> AllianceMenu::show(std::shared_ptr<protocol::alliance::AllianceMessage> alliance, int x,
                                                 int y) {
    if (!_instance) _instance = std::make_shared<AllianceMenu>();
    // The items are set before the bubble is placed, so that it already has its final size.
    _instance->setAlliance(std::move(alliance));
    _instance->showBubbleAt(x, y, BELOW_TAP);
    return _instance;
}

void AllianceMenu::setAlliance(std::shared_ptr<protocol::alliance::AllianceMessage> alliance) {
    // Old items go first, otherwise each show would add another join entry.
    clear();
    _alliance = std::move(alliance);
    if (_alliance) addItem(enums::AllianceMenuItemEnum::REQUEST_JOIN);
    updateSize();
}

std::shared_ptr<BitmapButton> AllianceMenu::createItem(int id) { return enums::AllianceMenuItemEnum::getItem(id); }

void AllianceMenu::updateSize() {
    fitBubble();
}

void AllianceMenu::doFunc(int id) {
    // Without an alliance there is no id to send, so the choice does nothing.
    if (_alliance && id == enums::AllianceMenuItemEnum::REQUEST_JOIN)
        controller::AllianceController::getInstance()->requestJoin(_alliance->id);
}

}  // namespace view::utils
