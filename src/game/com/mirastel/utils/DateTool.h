#pragma once
// Texts of durations and dates: count-down clocks, durations in Chinese units, dates in Chinese and
// numeric form. A date is a moment in milliseconds since 1970-01-01 UTC; its calendar fields are
// those of the device's time zone.
#include <cstdint>
#include <optional>
#include <string>

namespace com::mirastel::utils {

class DateTool {
public:
    static constexpr uint32_t TIME_OF_MINUTE = 60000;
    static constexpr uint32_t TIME_OF_HOUR = 3600000;
    static constexpr uint32_t TIME_OF_DAY = 86400000;
    static constexpr uint32_t TIME_OF_WEEK = 604800000;
    static constexpr int SEC_OF_MINUTE = 60;
    static constexpr int SEC_OF_HOUR = 3600;
    static constexpr int SEC_OF_DAY = 86400;
    static constexpr int SEC_OF_WEEK = 604800;

    // "hh:mm:ss"; hours are never wrapped at 24. Without hours the minutes are not wrapped at 60;
    // without seconds a started minute counts as a whole one.
    static std::string secondToString(uint32_t seconds, bool withHours = true, bool withSeconds = true);
    // "1天1小时1分钟1秒", parts of 0 left out; "已过期" for 0 or less.
    static std::string secondToDateString(int seconds, bool withSeconds = true);
    // "2015-1-8"
    static std::string getDateString(int64_t dateMs);
    // "09:05:03", or "09:05" without seconds.
    static std::string getTimeString(int64_t dateMs, bool withSeconds = true);
    // "2015-1-8 09:05:03"
    static std::string getString(int64_t dateMs);
    // "2015年1月8日"; the empty text for no date.
    static std::string dateToString(std::optional<int64_t> dateMs);
    // 00:00 local time of the day written "20150108"; none when the text is not eight digits.
    static std::optional<int64_t> dateToDate(const std::string& yyyymmdd);
};

}  // namespace com::mirastel::utils
