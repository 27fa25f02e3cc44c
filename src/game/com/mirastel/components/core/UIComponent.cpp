/*
 * Takes over a skin's children, stores styles and turns size changes into whole numbers. Width and
 * height assignments both end in setSize(), so an override of it sees them too.
 */
#include "com/mirastel/components/core/UIComponent.h"

#include <cmath>

#include "platform/skin/SkinLibrary.h"

namespace com::mirastel::components::core {

namespace {
// Cuts towards zero, 12.9 to 12; NaN and infinity, which have no int value, give 0.
int whole(double v) { return std::isfinite(v) ? static_cast<int>(std::trunc(v)) : 0; }
}  // namespace

UIComponent::UIComponent(const std::string& skinName) {
    auto skin = rt::SkinLibrary::build(skinName);
    while (skin->numChildren() > 0) addChild(skin->removeChildAt(0));
}

void UIComponent::setStyle(const std::string& key, std::any value) { styles[key] = std::move(value); }

std::any UIComponent::getStyle(const std::string& key) const {
    auto it = styles.find(key);
    return it == styles.end() ? std::any{} : it->second;
}

void UIComponent::setSize(int width, int height) {
    // The base setters are named explicitly, because this class's own setWidth() calls setSize()
    // and would recurse without end.
    rt::DisplayObject::setWidth(width);
    rt::DisplayObject::setHeight(height);
}

void UIComponent::setWidth(double w) { setSize(whole(w), whole(height())); }
void UIComponent::setHeight(double h) { setSize(whole(width()), whole(h)); }

}  // namespace com::mirastel::components::core
