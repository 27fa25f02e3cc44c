/*
 * Builds the label in code, then feeds its format and position through setStyle() as the up style,
 * so the inherited state changes work on it as on a skin's label. The override of setStyle()
 * derives the pressed format from each up format it receives.
 */
#include "com/mirastel/components/button/CommonFuncButton.h"

#include "com/mirastel/components/button/PushButtonStyle.h"
#include "com/mirastel/utils/Common.h"

namespace com::mirastel::components::button {

void CommonFuncButton::initView() {
    setUpClip();
    __txLabel = rt::TextField::create();
    __txLabel->setMultiline(false);
    __txLabel->setSelectable(false);
    __txLabel->setWidth(65);
    __txLabel->setHeight(18);
    __txLabel->setX(0);
    __txLabel->setY(40);
    rt::TextFormat format(utils::Common::DEFAULT_FONT, 14, 0xFFFFFF);
    format.align = rt::TextFormatAlign::Center;
    __txLabel->setDefaultTextFormat(format);
    addChild(__txLabel);
    // Needs __txLabel in place: size 14 sets the field's height to 18 and stores a pressed size of
    // 12.
    setStyle(PushButtonStyle::UP_TEXTFORMAT, format);
    setStyle(PushButtonStyle::UP_TEXT_OFFSET, rt::Point{0, 40});
    _normalTextColor = _highLightTextColor = 0xFFFFFF;
    listenPointer();
}

void CommonFuncButton::setStyle(const std::string& key, std::any value) {
    PushButton::setStyle(key, value);
    if (key != PushButtonStyle::UP_TEXTFORMAT) return;
    const auto* up = std::any_cast<rt::TextFormat>(&value);
    if (!up) return;
    // A format without a size counts as 12, giving height 16 and pressed size 10.
    const int size = up->size.value_or(12);
    if (__txLabel) __txLabel->setHeight(size + 4);
    rt::TextFormat down;
    down.font = up->font;
    down.size = size - 2;
    down.color = up->color;
    down.align = up->align;
    PushButton::setStyle(PushButtonStyle::DOWN_TEXTFORMAT, down);
}

}  // namespace com::mirastel::components::button
