/*
 * Builds the common green button with a label taken from the internal language table; the caller
 * places it and adds its listeners.
 */
#include "view/item/GreenButton.h"

#include <string>

#include "com/mirastel/components/core/ViewFactory.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"

namespace view::item {

std::shared_ptr<view::utils::BitmapButton> greenButton(int32_t label) {
    using model::global::GameConst;
    auto b = com::mirastel::components::core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    // Hovering keeps the normal picture, so only a press changes the look.
    b->setOverStatus(std::string(GameConst::COMMON_GREEN_BUTTON));
    b->setDownStatus(std::string(GameConst::COMMON_GREEN_BUTTON_DOWN));
    b->setTextSize(16);
    b->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    b->setLabel(managers::LanguageManager::getInternalString(label).value_or(""));
    return b;
}

}  // namespace view::item
