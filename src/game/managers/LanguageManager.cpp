#include "managers/LanguageManager.h"

namespace managers {

std::optional<std::string> LanguageManager::getResultCodeTip(int32_t) { return std::nullopt; }

}  // namespace managers
