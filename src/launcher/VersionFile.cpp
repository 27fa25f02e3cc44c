/*
 * Converts version text to and from its length-prefixed bytes, and compares version numbers as
 * digit strings so that long ones can't overflow an integer.
 */
#include "VersionFile.h"

namespace launcher::version_file {

std::optional<std::vector<uint8_t>> encode(const std::string& text) {
    if (text.size() > MAX_TEXT_BYTES) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(2 + text.size());
    out.push_back(static_cast<uint8_t>(text.size() >> 8));
    out.push_back(static_cast<uint8_t>(text.size() & 0xFF));
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

std::optional<std::string> decode(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 2) return std::nullopt;
    // High byte first: 01 02 gives 258.
    const size_t count = (size_t{bytes[0]} << 8) | bytes[1];
    // The size check above keeps this subtraction from wrapping.
    if (bytes.size() - 2 < count) return std::nullopt;
    return std::string(bytes.begin() + 2, bytes.begin() + 2 + static_cast<std::ptrdiff_t>(count));
}

bool isDecimal(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

namespace {
std::string normalised(const std::string& t) {
    if (!isDecimal(t)) return "0";
    size_t first = t.find_first_not_of('0');
    return first == std::string::npos ? "0" : t.substr(first);
}
}  // namespace

// Without leading zeros the longer number is the larger, and equal lengths compare digit by digit:
// "0099" becomes "99" and loses to "100". Equal numbers give false.
bool greaterThan(const std::string& a, const std::string& b) {
    const std::string x = normalised(a), y = normalised(b);
    if (x.size() != y.size()) return x.size() > y.size();
    return x > y;
}

}  // namespace launcher::version_file
