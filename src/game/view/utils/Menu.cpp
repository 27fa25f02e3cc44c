/*
 * Ties a menu's life to the stage: while it is shown it holds a stage-wide press listener, and
 * that listener takes the menu off its parent, which in turn drops the listener. Each button
 * carries its action id as its name, so a press is routed to doFunc by parsing the name back. The
 * length of itemList decides both where the next button goes and how tall the bubble becomes.
 */
#include "view/utils/Menu.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "exception/InheritError.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Bitmap.h"
#include "view/layers/TipLayer.h"

namespace view::utils {

Menu::Menu() {
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, "onItemClick",
                     [this](rt::Event& e) { onItemClick(static_cast<rt::MouseEvent&>(e)); });
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAdded", [this](rt::Event&) { onAdded(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemoved", [this](rt::Event&) { onRemoved(); });
}

void Menu::onAdded() {
    stageListeners_.listen(*this, rt::MouseEvent::MOUSE_DOWN, this, "onStageMouseDown",
                           [this](rt::Event&) { onStageMouseDown(); });
}

void Menu::onRemoved() { stageListeners_.clear(); }

void Menu::onStageMouseDown() {
    if (auto* p = parent()) p->removeChild(this);
}

void Menu::placeOnScreen(double left, double top) {
    using model::global::GameConst;
    const double w = background ? background->width() : width(), h = background ? background->height() : height();
    // A menu larger than the screen keeps its left and top edges on it.
    left = std::max(0.0, std::min(left, GameConst::SCREEN_WIDTH - w));
    top = std::max(0.0, std::min(top, GameConst::SCREEN_HEIGHT - h));
    setX(left);
    setY(top);
}

// Call it before the first addItem: later children are drawn on top, so a bubble added afterwards
// would cover the buttons.
void Menu::makeBubble(const char* picture, double width) {
    auto bubble = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(picture));
    bubble->setMouseEnabled(false);
    bubble->setWidth(width);
    background = bubble;
    addChild(background);
}

void Menu::fitBubble() {
    // With a space of 61 and a padding of 10, three buttons give 3 * 61 + 20 = 203.
    if (background) background->setHeight(static_cast<double>(itemList.size()) * space + 2 * padding);
}

void Menu::showBubbleAt(double tapX, double tapY, double belowTap) {
    const double w = background ? background->width() : width(), h = background ? background->height() : height();
    // For a tap at y 400, a height of 203 and a belowTap of 50, the top is 247 and the bottom 450.
    placeOnScreen(tapX - w, tapY - h + belowTap);
    if (auto tips = managers::StageManager::tipLayer()) tips->addChild(shared_from_this());
}

std::shared_ptr<BitmapButton> Menu::createItem(int) { throw exception::InheritError(exception::InheritError::MUST_OVERRIDE); }

void Menu::addItem(int id) {
    auto button = createItem(id);
    // A refused id leaves no gap in the column.
    if (!button) return;
    button->setX(padding);
    // The count before the push is the new button's row, so the third one sits at padding + 2 *
    // space.
    button->setY(padding + space * static_cast<int>(itemList.size()));
    button->setName(std::to_string(id));
    addChild(button);
    itemList.push_back(button);
    updateSize();
}

void Menu::clear() {
    for (auto& b : itemList)
        if (b->parent() == this) removeChild(b);
    itemList.clear();
}

void Menu::onItemClick(rt::MouseEvent& e) {
    auto* button = dynamic_cast<BitmapButton*>(e.target());
    if (!button) return;
    const std::string& name = button->name();
    int id = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be a number that fits an int; "12a" is ignored.
    if (ec != std::errc() || end != name.data() + name.size()) return;  // not one of the menu's buttons
    doFunc(id);
}

}  // namespace view::utils
