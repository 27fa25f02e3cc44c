/*
 * Reads table cells as numbers in two steps: toReal turns text into a double, with NaN for text
 * that is no number, and wrap32 brings that into 32 bits, with NaN becoming 0. The integer, flag
 * and list readers all rest on these steps, so a change there reaches each of them.
 */
#include "model/config/CellConverter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <limits>

namespace model::config {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

double CellConverter::toReal(std::string_view cell) {
    std::string_view s = trim(cell);
    if (s.empty()) return 0.0;
    bool negative = false;
    // from_chars takes no plus sign, so the sign is stripped by hand; a second one, as in "--5",
    // fails the digit test below.
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Only digits or a point may start the number: no "inf", "nan" or hexadecimal forms.
    if (s.empty() || !((s.front() >= '0' && s.front() <= '9') || s.front() == '.'))
        return std::numeric_limits<double>::quiet_NaN();
    double v = 0.0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // Checked before the range error, so "1e999x" is NaN and not an overflow; a lone "." also ends
    // here.
    if (end != s.data() + s.size()) return std::numeric_limits<double>::quiet_NaN();
    if (ec == std::errc::result_out_of_range) {
        // strtod tells an overflow (an infinity, which wraps to 0) from an underflow (0).
        v = std::strtod(std::string(s).c_str(), nullptr);
    } else if (ec != std::errc()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return negative ? -v : v;
}

uint32_t CellConverter::wrap32(double v) {
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    // fmod keeps the sign, so negatives move up by 2^32: -1 becomes 4294967295, which toInt
    // returns as -1.
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<uint32_t>(m);
}

int32_t CellConverter::toInt(std::string_view cell) { return static_cast<int32_t>(wrap32(toReal(cell))); }

uint32_t CellConverter::toUnsigned(std::string_view cell) { return wrap32(toReal(cell)); }

IntList CellConverter::toIntList(std::string_view cell) {
    IntList out;
    size_t start = 0;
    while (true) {
        size_t bar = cell.find('|', start);
        // An empty piece still counts: "3||5" gives 3, 0, 5.
        out.push_back(toInt(cell.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start)));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return out;
}

}  // namespace model::config
