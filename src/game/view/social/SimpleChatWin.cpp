/*
 * Ties the strip's visibility to one open flag. The constructor builds the skin and finds its
 * parts, and the message button and outside callers alike change the state through setOpen.
 */
#include "view/social/SimpleChatWin.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "enum/GuideStepEnum.h"
#include "model/role/RoleDataCache.h"
#include "platform/skin/SkinLibrary.h"

namespace view::social {

SimpleChatWin::SimpleChatWin() {
    setName("SimpleChatWin");
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    strip_ = rt::SkinLibrary::find(*skin_, "mcStrip");
    pbMessage_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbMessage");
    pbMessage_->addEventListener(rt::MouseEvent::CLICK, this, "SimpleChatWin.message", [this](rt::Event&) {
        if (model::role::RoleDataCache::getInstance()->guideStep() >= enums::GuideStepEnum::BACK_CITY) setOpen(!open_);
    });
    setOpen(false);
}

// The flag changes even when the skin yields no strip, so isOpen still answers.
void SimpleChatWin::setOpen(bool open) {
    open_ = open;
    if (strip_) strip_->setVisible(open);
}

}  // namespace view::social
