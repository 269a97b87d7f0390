// Durations as the player reads them, and times of day. A negative duration counts as 0.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/cfg/TimeOfDay.h"

namespace util::Tools {

enum class TimeForm {
    Full,     ///< "0天1时0分5秒"
    Compact,  ///< "1时0分5秒": from the first unit that is not 0.
    Clock,    ///< "1时0分5秒": always these three; whole days are dropped.
};

std::string formatTime(int64_t seconds, TimeForm form = TimeForm::Full);

struct CountdownForm {
    bool padded = false;           ///< "00:01:05" instead of "01:05".
    bool hoursAndMinutes = false;  ///< "01:01"; comes before `padded`.
    bool wrap = false;             ///< From a day up, "1:05:05" instead of "1天1时".
};

/// The clock text of a countdown.
std::string formatTime2(int64_t seconds, CountdownForm form = {});

/// With the longer unit words: "0天1小时1分钟40秒", or just "1小时".
std::string formatTime3(int64_t seconds, bool largestOnly = false);

/// How long someone has been offline.
std::string getOutLineTimeStr(int64_t seconds);

/// The calendar day of a time of the server's clock in the device's time zone: "2026年8月15日".
std::string formatDate(int64_t time);

/// A time of the server's clock in the device's time zone, written into a date template of the text table. The
/// template's `%Y`, `%m`, `%d`, `%H`, `%M` and `%S` take the year, month, day, hour, minute and second, all but the
/// year as two digits, and `%%` a percent sign; anything else stands as written.
std::string formatDate(std::string_view pattern, int64_t time);

/// The expiry line of an appearance or a title: "有效时间：截止" and the date and time of its end.
std::string formatExpiry(int64_t time);

/// An event's period: its own text, whose two placeholders take the dates of its start and of its end.
std::string formatPeriod(int textId, int64_t start, int64_t end);

/// Seconds since midnight, by the server's time in the device's time zone.
int getTodayPassedTime();

/// In seconds since midnight.
struct DailyWindow {
    std::optional<int> start;
    std::optional<int> end;
};

DailyWindow translateTime(std::span<const config::TimeOfDay> times);

}  // namespace util::Tools
