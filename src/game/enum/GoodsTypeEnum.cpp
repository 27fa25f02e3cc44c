/*
 * Names the resource in a chest by reducing its item id to the first id of its kind and looking up
 * that resource's text.
 */
#include "enum/GoodsTypeEnum.h"

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"

namespace enums {

std::optional<std::string> GoodsTypeEnum::getBoxTypeString(int32_t id) {
    // The cases compare first ids: 1011 becomes 1009 and gives stone, while 900 stays 900 and
    // matches nothing.
    switch (getBoxType(id)) {
        case BOX_GOLD_START: return managers::LanguageManager::getInternalString(InternalLanguageEnum::GOLDCOIN);
        case BOX_STONE_START: return managers::LanguageManager::getInternalString(InternalLanguageEnum::STONE);
        case BOX_FOOD_START: return managers::LanguageManager::getInternalString(InternalLanguageEnum::FOOD);
        case BOX_DIAMOND_START: return managers::LanguageManager::getInternalString(InternalLanguageEnum::DIAMOND);
        default: return std::nullopt;
    }
}

}  // namespace enums
