#include "enum/PlayerMenuItemEnum.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "view/utils/BitmapButton.h"

namespace enums {

std::shared_ptr<view::utils::BitmapButton> PlayerMenuItemEnum::greenButton(int32_t textID) {
    using model::global::GameConst;
    auto b = com::mirastel::components::core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    b->setOverStatus(GameConst::COMMON_GREEN_BUTTON);
    b->setDownStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
    b->setTextSize(16);
    b->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    b->setLabel(managers::LanguageManager::getInternalString(textID).value_or(""));
    return b;
}

std::shared_ptr<view::utils::BitmapButton> PlayerMenuItemEnum::getItem(int32_t id) {
    switch (id) {
        case ADD_FRIEND: return greenButton(InternalLanguageEnum::ADD_FRIEND);
        case LOOK_DETAIL: return greenButton(InternalLanguageEnum::DETAIL);
        case INVITE_JOIN_ALLIANCE: return greenButton(InternalLanguageEnum::INVITE_JOIN);
        case REMOVE_FRIEND: return greenButton(InternalLanguageEnum::REMOVE);
        case ALLIANCE_KCIK: return greenButton(InternalLanguageEnum::KICKOUT);
        case ALLIANCE_PROMOTE: return greenButton(InternalLanguageEnum::PROMOTE);
        case ALLIANCE_DEMOTE: return greenButton(InternalLanguageEnum::DEMOTE);
        default: return nullptr;
    }
}

}  // namespace enums
