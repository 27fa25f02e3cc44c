#pragma once
// The version file "Orvane.vsn" in private storage: a u16 big-endian byte count, then that many
// bytes of UTF-8 text (the version number). Nothing follows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace launcher::version_file {

inline constexpr size_t MAX_TEXT_BYTES = 0xFFFF;

// None when the text does not fit the 16-bit count.
std::optional<std::vector<uint8_t>> encode(const std::string& text);
// None when the file is shorter than its count says (bytes after the text are not read).
std::optional<std::string> decode(const std::vector<uint8_t>& bytes);

// Whether `text` is a decimal number (ASCII digits only, at least one).
bool isDecimal(const std::string& text);
// a > b for two version numbers as integers, of any length; a text that is not a decimal number
// counts as 0.
bool greaterThan(const std::string& a, const std::string& b);

}  // namespace launcher::version_file
