/*
 * Builds a button in one call and hands it back unplaced: the caller sets its position, adds it to
 * a parent and attaches the click listener.
 */
#include "view/alliance/AllianceButton.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "view/utils/BitmapButton.h"

namespace view::alliance {

std::shared_ptr<utils::BitmapButton> allianceButton(bool green, const char* name, int32_t label) {
    using model::global::GameConst;
    // The colour picks both images together, so the pressed image matches the one at rest.
    const char* up = green ? GameConst::COMMON_GREEN_BUTTON : GameConst::COMMON_RED_BUTTON;
    const char* down = green ? GameConst::COMMON_GREEN_BUTTON_DOWN : GameConst::COMMON_RED_BUTTON_DOWN;
    auto b = com::mirastel::components::core::create<utils::BitmapButton>(up);
    b->setName(name);
    b->setOverStatus(std::string(up));
    b->setDownStatus(std::string(down));
    b->setTextSize(16);
    b->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    // A label id with no text gives an empty label.
    b->setLabel(managers::LanguageManager::getInternalString(label).value_or(""));
    return b;
}

}  // namespace view::alliance
