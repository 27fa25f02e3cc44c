#pragma once
// Texts as sequences of 16-bit units (UTF-16), for code that counts and compares characters the
// way the game's text rules do, and the simple lower-case of one unit.
#include <string>
#include <string_view>

namespace utils {

class Utf16 {
public:
    // UTF-8 to UTF-16; a byte that starts no valid sequence becomes U+FFFD.
    static std::u16string fromUtf8(std::string_view utf8);
    // UTF-16 to UTF-8; a surrogate without its partner becomes U+FFFD.
    static std::string toUtf8(std::u16string_view units);
    // The simple Unicode lower-case of one unit (from the character database's table, not the
    // locale); units without a one-unit lower-case stay as they are.
    static char16_t toLower(char16_t unit);
};

}  // namespace utils
