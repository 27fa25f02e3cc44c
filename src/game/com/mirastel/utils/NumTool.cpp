/*
 * Builds number texts by string work: the money format takes its inner groups from the fixed-width
 * one, and the digit count is the length of the full decimal text.
 */
#include "com/mirastel/utils/NumTool.h"

#include <charconv>
#include <cmath>

namespace com::mirastel::utils {

std::string NumTool::getChineseNum(int n) {
    if (n < 0 || n > 10) return "";
    // Every numeral is three bytes in UTF-8.
    return CHINESE_NUMS.substr(static_cast<size_t>(n) * 3, 3);
}

// A text already `width` long or longer comes back whole. The size is cast to int so that a
// negative width compares as smaller.
std::string NumTool::NumToFixedString(uint32_t n, int width) {
    std::string text = std::to_string(n);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    return text;
}

// 1234567 has (7 - 1) / 3 = 2 groups: ",567", then ",234,567", with the remaining 1 put in front.
std::string NumTool::NumToMoneyString(uint32_t n, const std::string& separator) {
    size_t digits = std::to_string(n).size();
    size_t groups = (digits - 1) / 3;
    std::string result;
    for (size_t i = 0; i < groups; ++i) {
        result = separator + NumToFixedString(n % 1000, 3) + result;
        n /= 1000;
    }
    return std::to_string(n) + result;
}

int NumTool::getNumDigits(double n) { return static_cast<int>(toDecimalText(n).size()); }

std::string NumTool::toDecimalText(double n) {
    if (std::isnan(n)) return "NaN";
    if (n == 0) return "0";  // also for -0
    if (std::isinf(n)) return n < 0 ? "-Infinity" : "Infinity";
    // The widest double (about 1.8e308, or 5e-324) needs under 350 characters.
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::fixed);
    if (res.ec != std::errc{}) return "NaN";
    return std::string(buf, res.ptr);
}

}  // namespace com::mirastel::utils
