#pragma once
// Texts of numbers: leading zeros, thousands separators, the Chinese numerals 〇 to 十.
#include <cstdint>
#include <string>

namespace com::mirastel::utils {

class NumTool {
public:
    // The numerals for 0 to 10, one character each.
    static inline const std::string CHINESE_NUMS = "〇一二三四五六七八九十";

    // The numeral of 0..10; the empty text otherwise.
    static std::string getChineseNum(int n);
    // n with "0" in front until it is `width` characters long.
    static std::string NumToFixedString(uint32_t n, int width);
    // n with `separator` between groups of three digits counted from the right.
    static std::string NumToMoneyString(uint32_t n, const std::string& separator = ",");
    // Length of n's decimal text, sign and decimal point included.
    static int getNumDigits(double n);
    // n's decimal text in full, never in exponent form: the shortest digits that read back as n
    // ("100000", "-0.25", "0"; "NaN", "Infinity", "-Infinity").
    static std::string toDecimalText(double n);
};

}  // namespace com::mirastel::utils
