#include "enum/BattleResultEnum.h"

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"

namespace enums {

std::optional<std::string> BattleResultEnum::getResultName(int32_t result) {
    if (result < FAIL || result > SMALL_WIN) return std::nullopt;
    // The five texts follow each other in the result order.
    return managers::LanguageManager::getInternalString(InternalLanguageEnum::FAIL + result);
}

}  // namespace enums
