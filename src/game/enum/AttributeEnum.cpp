#include "enum/AttributeEnum.h"

#include "managers/LanguageManager.h"

namespace enums {

std::optional<std::string> AttributeEnum::getDescByAttribute(int32_t id) {
    return managers::LanguageManager::getStringFromFile(DESC_FILE, id);
}

}  // namespace enums
