#include "com/mirastel/components/button/PushButtonFromSkin.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "platform/skin/SkinLibrary.h"

namespace com::mirastel::components::button {

std::shared_ptr<PushButton> pushButtonFromSkin(rt::MovieClip& skin, const std::string& name) {
    auto clip = rt::SkinLibrary::child<rt::MovieClip>(skin, name);
    auto* parent = clip->parent();
    const int index = parent->getChildIndex(clip.get());
    const double x = clip->x(), y = clip->y();
    parent->removeChild(clip.get());
    clip->setX(0);
    clip->setY(0);
    auto button = core::create<PushButton>(clip);
    button->setName(name);
    // A button the layout hides starts hidden as a whole; its own clip shows, so that showing the
    // button later shows it.
    button->setVisible(clip->visible());
    clip->setVisible(true);
    button->setX(x);
    button->setY(y);
    parent->addChildAt(button, index);
    return button;
}

}  // namespace com::mirastel::components::button
