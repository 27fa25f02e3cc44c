#pragma once
// Interface texts of the language pack. Minimal form: no pack is loaded, so no result code has a
// text; the language-pack reader replaces this file.
#include <cstdint>
#include <optional>
#include <string>

namespace managers {

class LanguageManager {
public:
    // The text of a server result code, or none.
    static std::optional<std::string> getResultCodeTip(int32_t code);
    static void resetForTests() {}
};

}  // namespace managers
