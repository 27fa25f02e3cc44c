#include <gtest/gtest.h>

#include "com/mirastel/utils/NumTool.h"

namespace {

using com::mirastel::utils::NumTool;

TEST(NumTool, ChineseNumerals) {
    const char* expected[] = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(NumTool::getChineseNum(n), expected[n]) << n;
    for (int n : {11, -1, 1000}) EXPECT_EQ(NumTool::getChineseNum(n), "") << n;
}

TEST(NumTool, FixedWidth) {
    struct Case {
        uint32_t n;
        int width;
        const char* text;
    };
    for (Case c : {Case{7, 2, "07"}, Case{123, 2, "123"}, Case{0, 3, "000"}, Case{5, 0, "5"}, Case{5, -3, "5"},
                   Case{4294967295u, 12, "004294967295"}})
        EXPECT_EQ(NumTool::NumToFixedString(c.n, c.width), c.text) << c.n << " " << c.width;
}

TEST(NumTool, MoneyString) {
    struct Case {
        uint32_t n;
        const char* comma;
        const char* space;
    };
    const Case cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1,000", "1 000"},
        {1001, "1,001", "1 001"},
        {1234567, "1,234,567", "1 234 567"},
        {4294967295u, "4,294,967,295", "4 294 967 295"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumTool::NumToMoneyString(c.n), c.comma);
        EXPECT_EQ(NumTool::NumToMoneyString(c.n, " "), c.space);
    }
}

TEST(NumTool, Digits) {
    EXPECT_EQ(NumTool::getNumDigits(12345), 5);
    EXPECT_EQ(NumTool::getNumDigits(-12), 3);
    EXPECT_EQ(NumTool::getNumDigits(0), 1);
    EXPECT_EQ(NumTool::getNumDigits(12.5), 4);
}

TEST(NumTool, DigitsCountTheFullDecimalTextNeverAnExponent) {
    struct Case { double n; int digits; };
    const Case cases[] = {
        {100000, 6},       {1000000, 7},        {-100000, 7},   {10, 2},
        {4294967295.0, 10}, {1e15, 16},         {-1e20, 22},    {0.5, 3},
        {0.0001, 6},       {-0.25, 5},          {123456.75, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(NumTool::getNumDigits(c.n), c.digits) << c.n;
    EXPECT_EQ(NumTool::getNumDigits(1e300), 301);  // very large values are written out as well
}

}  // namespace
