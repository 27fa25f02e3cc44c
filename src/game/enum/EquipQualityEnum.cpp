#include "enum/EquipQualityEnum.h"

#include "managers/LanguageManager.h"

namespace enums {

std::optional<std::string> EquipQualityEnum::getStoneQuality(int32_t quality) {
    if (quality < WHITE || quality > ORANGE) return std::nullopt;
    return managers::LanguageManager::getStringFromFile(STONE_QUALITY_FILE, quality + 1);
}

}  // namespace enums
