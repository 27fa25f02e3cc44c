/*
 * Formats durations and moments as text and parses compact dates. Durations are split by plain
 * arithmetic on seconds, whereas moments are milliseconds since 1970 and pass through localFields,
 * so their text depends on the machine's time zone.
 */
#include "com/mirastel/utils/DateTool.h"

#include <cctype>
#include <ctime>

namespace com::mirastel::utils {
namespace {

// Pads but never cuts: 5 gives "05" and 125 stays "125".
std::string twoDigits(uint64_t n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// For -1500 the quotient is -1 and the remainder negative, which gives second -2.
std::tm localFields(int64_t dateMs) {
    // Floor division, so moments before 1970 fall into the right second.
    int64_t secs = dateMs / 1000 - (dateMs % 1000 < 0 ? 1 : 0);
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

}  // namespace

std::string DateTool::secondToString(uint32_t seconds, bool withHours, bool withSeconds) {
    // The wider type leaves room for rounding up near the largest uint32_t.
    uint64_t s = seconds;
    uint64_t sec = s % 60;
    std::string secPart;
    // Without seconds a started minute counts as whole, so 61 s reads as 2 minutes.
    if (withSeconds) secPart = twoDigits(sec);
    else if (sec > 0) s += 60 - sec;
    std::string text;
    uint64_t minutes;
    if (withHours) {
        text = twoDigits(s / 3600) + ":";
        minutes = (s % 3600) / 60;
    } else {
        // Without hours the minutes run past 59: 3661 s gives "61:01".
        minutes = s / 60;
    }
    text += twoDigits(minutes);
    if (withSeconds) text += ":" + secPart;
    return text;
}

// Parts that are zero are left out, so 90000 s gives only "1天1小时". Without seconds, a started
// minute is rounded up before the split.
std::string DateTool::secondToDateString(int seconds, bool withSeconds) {
    if (seconds <= 0) return "已过期";
    int64_t s = seconds;
    int64_t sec = s % 60;
    if (!withSeconds && sec > 0) s += 60 - sec;
    int64_t days = s / 86400, hours = (s % 86400) / 3600, minutes = (s % 3600) / 60;
    std::string text;
    if (days > 0) text += std::to_string(days) + "天";
    if (hours > 0) text += std::to_string(hours) + "小时";
    if (minutes > 0) text += std::to_string(minutes) + "分钟";
    if (withSeconds && sec > 0) text += std::to_string(sec) + "秒";
    return text;
}

// Month and day are not padded, as in 2024-3-5; tm counts years from 1900 and months from 0.
std::string DateTool::getDateString(int64_t dateMs) {
    std::tm tm = localFields(dateMs);
    return std::to_string(tm.tm_year + 1900) + "-" + std::to_string(tm.tm_mon + 1) + "-" + std::to_string(tm.tm_mday);
}

std::string DateTool::getTimeString(int64_t dateMs, bool withSeconds) {
    std::tm tm = localFields(dateMs);
    std::string text = twoDigits(static_cast<uint64_t>(tm.tm_hour)) + ":" + twoDigits(static_cast<uint64_t>(tm.tm_min));
    if (withSeconds) text += ":" + twoDigits(static_cast<uint64_t>(tm.tm_sec));
    return text;
}

std::string DateTool::getString(int64_t dateMs) { return getDateString(dateMs) + " " + getTimeString(dateMs, true); }

std::string DateTool::dateToString(std::optional<int64_t> dateMs) {
    if (!dateMs) return "";
    std::tm tm = localFields(*dateMs);
    return std::to_string(tm.tm_year + 1900) + "年" + std::to_string(tm.tm_mon + 1) + "月" + std::to_string(tm.tm_mday) +
           "日";
}

// Takes exactly eight digits, year, month and day, and gives local midnight in milliseconds.
// Checking the digits first means stoi cannot throw.
std::optional<int64_t> DateTool::dateToDate(const std::string& text) {
    if (text.size() != 8) return std::nullopt;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    std::tm tm{};
    tm.tm_year = std::stoi(text.substr(0, 4)) - 1900;
    tm.tm_mon = std::stoi(text.substr(4, 2)) - 1;
    tm.tm_mday = std::stoi(text.substr(6, 2));
    // A negative flag lets mktime work out whether daylight saving applies on that date; 0 would
    // shift summer dates by an hour.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<int64_t>(t) * 1000;
}

}  // namespace com::mirastel::utils
