#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "com/mirastel/utils/DateTool.h"

namespace {

using com::mirastel::utils::DateTool;

// Runs in a fixed time zone (eight hours east of UTC, no daylight saving) and restores the old one.
class DateToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        if (tz) oldTz_ = tz;
        setenv("TZ", "CST-8", 1);
        tzset();
    }
    void TearDown() override {
        if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    static int64_t local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        std::tm tm{};
        tm.tm_year = y - 1900;
        tm.tm_mon = mo - 1;
        tm.tm_mday = d;
        tm.tm_hour = h;
        tm.tm_min = mi;
        tm.tm_sec = s;
        tm.tm_isdst = -1;
        return static_cast<int64_t>(std::mktime(&tm)) * 1000;
    }

private:
    bool hadTz_ = false;
    std::string oldTz_;
};

TEST_F(DateToolTest, SecondToString) {
    struct Case {
        uint32_t s;
        bool hours, seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, true, true, "00:00:00"},        {3725, true, true, "01:02:05"},  {90061, true, true, "25:01:01"},
        {360000, true, true, "100:00:00"},  {7505, false, true, "125:05"},   {59, true, false, "00:01"},
        {3599, false, false, "60"},         {3600, false, false, "60"},      {4294967295u, true, true, "1193046:28:15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTool::secondToString(c.s, c.hours, c.seconds), c.text) << c.s << " " << c.hours << c.seconds;
}

TEST_F(DateToolTest, SecondToDateString) {
    struct Case {
        int s;
        bool seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, true, "已过期"},       {-5, true, "已过期"},  {-5, false, "已过期"},
        {59, true, "59秒"},        {59, false, "1分钟"},  {3600, true, "1小时"},
        {86460, true, "1天1分钟"}, {90061, true, "1天1小时1分钟1秒"},
        {86400, false, "1天"},     {86399, false, "1天"}, {2147483647, true, "24855天3小时14分钟7秒"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTool::secondToDateString(c.s, c.seconds), c.text) << c.s;
}

TEST_F(DateToolTest, DateTexts) {
    int64_t d = local(2015, 1, 8, 9, 5, 3);
    EXPECT_EQ(DateTool::getDateString(d), "2015-1-8");
    EXPECT_EQ(DateTool::getTimeString(d), "09:05:03");
    EXPECT_EQ(DateTool::getTimeString(d, false), "09:05");
    EXPECT_EQ(DateTool::getTimeString(local(2015, 1, 8, 21, 7, 0), false), "21:07");
    EXPECT_EQ(DateTool::getString(d), "2015-1-8 09:05:03");
    EXPECT_EQ(DateTool::dateToString(d), "2015年1月8日");
    EXPECT_EQ(DateTool::dateToString(std::nullopt), "");
    // 2015-01-08 01:05:03 UTC is 09:05:03 eight hours east.
    EXPECT_EQ(DateTool::getString(1420679103000LL), "2015-1-8 09:05:03");
}

TEST_F(DateToolTest, DateToDateIsLocalMidnight) {
    EXPECT_EQ(DateTool::dateToDate("20150108"), local(2015, 1, 8));
    EXPECT_EQ(DateTool::dateToDate("20151231"), 1451491200000LL);  // 2015-12-30 16:00 UTC
    for (const char* bad : {"", "2015018", "201501080", "2015-1-8", "2015010a", " 0150108"})
        EXPECT_EQ(DateTool::dateToDate(bad), std::nullopt) << bad;
}

}  // namespace
