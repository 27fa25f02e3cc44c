#include "view/utils/AllianceMenu.h"

#include "controller/AllianceController.h"
#include "enum/AllianceMenuItemEnum.h"
#include "managers/StageManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Bitmap.h"
#include "view/layers/TipLayer.h"

namespace view::utils {

AllianceMenu::AllianceMenu() {
    space = SPACE;
    padding = PADDING;
    auto bubble = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(BACKGROUND));
    bubble->setMouseEnabled(false);
    bubble->setWidth(WIDTH);
    background = bubble;
    addChild(background);
    updateSize();
}

std::shared_ptr<AllianceMenu> AllianceMenu::show(std::shared_ptr<protocol::alliance::AllianceMessage> alliance, int x,
                                                 int y) {
    if (!_instance) _instance = std::make_shared<AllianceMenu>();
    _instance->setAlliance(std::move(alliance));
    // Its right edge at the tap and its bottom below it, unless that leaves the screen.
    _instance->placeOnScreen(x - WIDTH, y - _instance->background->height() + BELOW_TAP);
    if (auto tips = managers::StageManager::tipLayer()) tips->addChild(_instance);
    return _instance;
}

void AllianceMenu::setAlliance(std::shared_ptr<protocol::alliance::AllianceMessage> alliance) {
    clear();
    _alliance = std::move(alliance);
    if (_alliance) addItem(enums::AllianceMenuItemEnum::REQUEST_JOIN);
    updateSize();
}

std::shared_ptr<BitmapButton> AllianceMenu::createItem(int id) { return enums::AllianceMenuItemEnum::getItem(id); }

void AllianceMenu::updateSize() {
    if (background) background->setHeight(static_cast<double>(itemList.size()) * SPACE + 2 * PADDING);
}

void AllianceMenu::doFunc(int id) {
    if (_alliance && id == enums::AllianceMenuItemEnum::REQUEST_JOIN)
        controller::AllianceController::getInstance()->requestJoin(_alliance->id);
}

}  // namespace view::utils
