/*
 * Only REQUEST_JOIN yields a button, which the player menu's helper builds with the JOIN text;
 * other ids give null.
 */
#include "enum/AllianceMenuItemEnum.h"

#include "enum/InternalLanguageEnum.h"
#include "enum/PlayerMenuItemEnum.h"
#include "view/utils/BitmapButton.h"

namespace enums {

std::shared_ptr<view::utils::BitmapButton> AllianceMenuItemEnum::getItem(int32_t id) {
    if (id != REQUEST_JOIN) return nullptr;
    return PlayerMenuItemEnum::greenButton(InternalLanguageEnum::JOIN);
}

}  // namespace enums
