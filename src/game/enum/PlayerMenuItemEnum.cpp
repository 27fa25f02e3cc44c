/*
 * Turns a menu item id into a ready button by pairing the id with an interface text and handing
 * that text to one shared green style. The ids and the text ids are separate number ranges, and
 * the switch is the only link between them here.
 */
#include "enum/PlayerMenuItemEnum.h"

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/CommonButton.h"

namespace enums {

std::shared_ptr<view::utils::BitmapButton> PlayerMenuItemEnum::greenButton(int32_t textID) {
    return view::utils::CommonButton::green(textID);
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
        // Id 4 has no item and ends here, as do 0 and negative ids, so a caller must test for null
        // before using the button.
        default: return nullptr;
    }
}

}  // namespace enums
