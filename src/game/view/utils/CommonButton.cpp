/*
 * Builds BitmapButtons from presets: make picks the image names and applies text size, filters and
 * label, while green and red look up the label text and name the result.
 */
#include "view/utils/CommonButton.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"

namespace view::utils {

namespace {

std::shared_ptr<BitmapButton> named(std::shared_ptr<BitmapButton> b, const std::string& name) {
    if (!name.empty()) b->setName(name);
    return b;
}

// An id without a text gives an empty label instead of an error.
std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

}  // namespace

std::shared_ptr<BitmapButton> CommonButton::make(bool green, const std::string& label, bool downWhenDisabled) {
    using model::global::GameConst;
    const std::string up = green ? GameConst::COMMON_GREEN_BUTTON : GameConst::COMMON_RED_BUTTON;
    const std::string down = green ? GameConst::COMMON_GREEN_BUTTON_DOWN : GameConst::COMMON_RED_BUTTON_DOWN;
    auto b = com::mirastel::components::core::create<BitmapButton>(up);
    b->setOverStatus(up);
    b->setDownStatus(down);
    // With a disabled image set, updateStatus shows it and does not call bakeGray.
    if (downWhenDisabled) b->setDisableStatus(down);
    // Size and filters come before the label: while the text is empty their updates paint nothing,
    // so the text is painted once.
    b->setTextSize(16);
    b->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    b->setLabel(label);
    return b;
}

std::shared_ptr<BitmapButton> CommonButton::green(int32_t label, const std::string& name, bool downWhenDisabled) {
    return named(make(true, text(label), downWhenDisabled), name);
}

std::shared_ptr<BitmapButton> CommonButton::red(int32_t label, const std::string& name) {
    return named(make(false, text(label)), name);
}

}  // namespace view::utils
