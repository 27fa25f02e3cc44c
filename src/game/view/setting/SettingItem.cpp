/*
 * Builds a settings row once from its skin; text and control can be exchanged afterwards.
 */
#include "view/setting/SettingItem.h"

#include "platform/skin/SkinLibrary.h"

namespace view::setting {

SettingItem::SettingItem() {
    setName("SettingItem");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    txContent = rt::SkinLibrary::child<rt::TextField>(*skin, "txContent");
    txContent->setMouseEnabled(false);
}

void SettingItem::setText(const std::string& value) {
    text_ = value;
    txContent->setText(value);
}

void SettingItem::setButton(rt::DisplayObjectPtr value) {
    if (value == button_) return;
    // A control that has meanwhile moved to another parent is left there. Passing null just
    // empties the place.
    if (button_ && button_->parent() == this) removeChild(button_.get());
    button_ = std::move(value);
    if (!button_) return;
    button_->setX(BUTTON_X);
    button_->setY(BUTTON_Y);
    addChild(button_);
}

}  // namespace view::setting
