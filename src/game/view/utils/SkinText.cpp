/*
 * Looks up the skin's named child as a text field and switches its mouse input off.
 */
#include "view/utils/SkinText.h"

#include "platform/skin/SkinLibrary.h"

namespace view::utils {

std::shared_ptr<rt::TextField> skinText(rt::MovieClip& skin, const std::string& name) {
    auto t = rt::SkinLibrary::child<rt::TextField>(skin, name);
    t->setMouseEnabled(false);
    return t;
}

}  // namespace view::utils
