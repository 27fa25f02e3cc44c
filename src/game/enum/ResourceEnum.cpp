/*
 * Looks up the picture and the name of a resource kind, and builds the cost sentence from those
 * names. The two lookups cover different kinds: TIME has an icon but no name.
 */
#include "enum/ResourceEnum.h"

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "platform/assets/AssetLibrary.h"

namespace enums {

rt::BitmapDataPtr ResourceEnum::getResourceIcon(int32_t kind) {
    const char* name = nullptr;
    switch (kind) {
        case DIAMOND: name = "DiamondIcon"; break;
        case FOOD: name = "FoodIcon"; break;
        case STONE: name = "StoneIcon"; break;
        case GOLDCOIN: name = "GoldCoinIcon"; break;
        case TIME: name = "TimeIcon"; break;
        case PHYSICAL_POWER: name = "PhysicalPowerIcon"; break;
        // Leaving here keeps the null `name` from reaching the string addition below, which would
        // be undefined behaviour.
        default: return nullptr;
    }
    // The asset library makes each bitmap once and shares it.
    return rt::AssetLibrary::getBitmap(std::string(ICON_PACKAGE) + name);
}

std::optional<std::string> ResourceEnum::getName(int32_t kind) {
    int32_t text = 0;
    switch (kind) {
        case DIAMOND: text = InternalLanguageEnum::DIAMOND; break;
        case FOOD: text = InternalLanguageEnum::FOOD; break;
        case STONE: text = InternalLanguageEnum::STONE; break;
        case GOLDCOIN: text = InternalLanguageEnum::GOLDCOIN; break;
        case PHYSICAL_POWER: text = InternalLanguageEnum::PHYSICALPOWER; break;
        default: return std::nullopt;
    }
    return managers::LanguageManager::getInternalString(text);
}

std::string ResourceEnum::getResourceDesc(int32_t food, int32_t stone, int32_t gold, int32_t diamond) {
    const std::pair<int32_t, int32_t> parts[] = {{food, FOOD}, {stone, STONE}, {gold, GOLDCOIN}, {diamond, DIAMOND}};
    // A missing joining text becomes an empty string, so the parts then run together instead of
    // the call failing.
    std::string joint = managers::LanguageManager::getInternalString(InternalLanguageEnum::AND).value_or("");
    std::string desc;
    bool first = true;
    for (const auto& [amount, kind] : parts) {
        // Skipping comes before the joint is added, so a zero or negative amount leaves no stray
        // joint behind. Amounts 100, 0, 50, 0 give "100" and the food name, the joint, then "50"
        // and the gold name.
        if (amount <= 0) continue;
        if (!first) desc += joint;
        desc += std::to_string(amount) + getName(kind).value_or("");
        // Cleared only after a part is written, so the first printed amount gets no joint even
        // when food is 0.
        first = false;
    }
    return desc;
}

}  // namespace enums
