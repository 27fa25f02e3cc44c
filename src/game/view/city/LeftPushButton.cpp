/*
 * Swaps a wrapper into a button's place in the display list and turns the badge picture on or off
 * as the count changes.
 */
#include "view/city/LeftPushButton.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/display/Bitmap.h"

namespace view::city {

LeftPushButton::LeftPushButton(std::shared_ptr<com::mirastel::components::button::PushButton> button)
    : button_(std::move(button)) {
    if (!button_) return;
    setName(button_->name() + "Wrapper");
    setX(button_->x());
    setY(button_->y());
    setMouseEnabled(false);
    // The wrapper stands for the button from now on, shown or hidden as the button was.
    setVisible(button_->visible());
    button_->setVisible(true);
    if (auto* parent = button_->parent()) parent->removeChild(button_.get());
    button_->setX(0);
    button_->setY(0);
    addChild(button_);
    badgeSlot_ = std::make_shared<rt::Sprite>();
    badgeSlot_->setMouseEnabled(false);
    badgeSlot_->setMouseChildren(false);
    badgeSlot_->setX(button_->width() - BADGE_INSET);
    addChild(badgeSlot_);
}

std::shared_ptr<LeftPushButton> LeftPushButton::create(std::shared_ptr<com::mirastel::components::button::PushButton> button) {
    auto* parent = button ? button->parent() : nullptr;
    // Parent and index are read first, because the constructor takes the button out of its parent.
    // A button at index 3 leaves that slot free and the wrapper goes in at 3, so the stacking
    // order holds.
    const int index = parent ? parent->getChildIndex(button.get()) : 0;
    auto wrapper = std::make_shared<LeftPushButton>(std::move(button));
    if (parent) parent->addChildAt(wrapper, index);
    return wrapper;
}

void LeftPushButton::setNum(int32_t value) {
    num_ = value;
    if (!badgeSlot_) return;
    // Emptied first, so repeated counts don't stack pictures; a negative count shows the badge
    // too.
    badgeSlot_->removeChildren();
    if (value != 0) badgeSlot_->addChild(std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(TIP_CLASS), true));
}

}  // namespace view::city
