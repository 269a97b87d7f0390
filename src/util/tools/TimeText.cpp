/*
 * Splits a count of seconds into days, hours, minutes and seconds once, then spells it with unit
 * words from the text table or as clock digits. Calendar dates take another path: the engine's
 * clock turns a time into local calendar fields, which fill a text or a template. The language
 * table must therefore be loaded before a function that uses its words is called.
 */
#include "util/tools/TimeText.h"

#include "data/cfg/Lang.h"
#include "engine/base/Clock.h"
#include "sys/Time.h"
#include "util/tools/ToolTexts.h"

namespace util::Tools {

namespace {

// The first of four texts each: day, hour, minute, second.

enum Unit { kDays, kHours, kMinutes, kSeconds };
constexpr int kTmYearBase = 1900;
using Duration = std::array<int64_t, 4>;

// Each part is what the larger units leave over, so 90061 seconds become 1 day, 1 hour, 1 minute
// and 1 second.
Duration splitDuration(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return {seconds / sys::kSecondsPerDay, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

// Stops at the seconds even when they are 0, so a duration of nothing still spells one unit
// instead of an empty text.
int largestUnit(const Duration& duration) {
    int unit = kDays;
    while (unit < kSeconds && duration[unit] == 0) ++unit;
    return unit;
}

// Both ends are included. `Unit` indexes the duration and the unit words alike, so their orders
// must stay the same.
std::string spell(const Duration& duration, int firstUnit, int lastUnit, const config::TextRange& units) {
    std::string text;
    for (int unit = firstUnit; unit <= lastUnit; ++unit) {
        text += std::to_string(duration[unit]) + config::lang[units[unit]];
    }
    return text;
}

}  // namespace

std::string formatTime(int64_t seconds, TimeForm form) {
    const Duration duration = splitDuration(seconds);
    const int first = form == TimeForm::Full ? kDays : form == TimeForm::Clock ? kHours : largestUnit(duration);
    return spell(duration, first, kSeconds, ToolTexts::kShortUnits);
}

std::string formatTime2(int64_t seconds, CountdownForm form) {
    const Duration duration = splitDuration(seconds);
    const auto [d, h, m, s] = duration;
    // The order of these checks sets which option wins. From a day up only `wrap` counts, and it
    // drops the days: 90305 seconds read "1:05:05".
    if (d > 0 && form.wrap) return fmt::format("{}:{:02}:{:02}", h, m, s);
    if (d > 0) return spell(duration, kDays, kHours, ToolTexts::kShortUnits);
    if (form.hoursAndMinutes) return fmt::format("{:02}:{:02}", h, m);
    // An hour or more shows its hours even without `padded`: 3665 seconds read "01:01:05", but 65
    // read "01:05".
    if (form.padded || h > 0) return fmt::format("{:02}:{:02}:{:02}", h, m, s);
    return fmt::format("{:02}:{:02}", m, s);
}

std::string formatTime3(int64_t seconds, bool largestOnly) {
    const Duration duration = splitDuration(seconds);
    const int largest = largestUnit(duration);
    return largestOnly ? spell(duration, largest, largest, ToolTexts::kLongUnits)
                       : spell(duration, kDays, kSeconds, ToolTexts::kLongUnits);
}

// Only the largest unit is told, rounded down: 47 hours count as 1 day, and anything under an hour
// takes the text without a number.
std::string getOutLineTimeStr(int64_t seconds) {
    const Duration duration = splitDuration(seconds);
    if (duration[kDays] > 0) return config::lang.format(ToolTexts::kDaysOffline, duration[kDays]);
    if (duration[kHours] > 0) return config::lang.format(ToolTexts::kHoursOffline, duration[kHours]);
    return config::lang[ToolTexts::kJustOffline];
}

std::string formatDate(int64_t time) {
    const std::tm date = engine::Clock::instance->localDate(time);
    // `std::tm` counts years from 1900 and months from 0, hence the two corrections.
    return config::lang.format(ToolTexts::kDate, date.tm_year + kTmYearBase, date.tm_mon + 1, date.tm_mday);
}

std::string formatDate(std::string_view pattern, int64_t time) {
    const std::tm date = engine::Clock::instance->localDate(time);
    std::string text;
    text.reserve(pattern.size() + 8);
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A percent sign at the very end has no letter after it and falls to the default, which
        // copies it.
        const char conversion = pattern[i] == '%' && i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        switch (conversion) {
            case 'Y': text += std::to_string(date.tm_year + kTmYearBase); break;
            case 'm': text += fmt::format("{:02}", date.tm_mon + 1); break;
            case 'd': text += fmt::format("{:02}", date.tm_mday); break;
            case 'H': text += fmt::format("{:02}", date.tm_hour); break;
            case 'M': text += fmt::format("{:02}", date.tm_min); break;
            case 'S': text += fmt::format("{:02}", date.tm_sec); break;
            case '%': text += '%'; break;
            // `continue` goes on with the loop and so passes over the extra step below. An unknown
            // pair such as "%x" thus comes out whole, one character per round.
            default: text += pattern[i]; continue;
        }
        // Steps over the conversion letter. Since "%%" is used up as a pair, "%%d" gives "%d" and
        // not a percent sign with the day.
        ++i;
    }
    return text;
}

std::string formatExpiry(int64_t time) {
    return config::lang[ToolTexts::kExpiryLine] + formatDate(config::lang[ToolTexts::kExpiryDate], time);
}

std::string formatPeriod(int textId, int64_t start, int64_t end) {
    return config::lang.format(textId, formatDate(start), formatDate(end));
}

int getTodayPassedTime() {
    const std::tm now = engine::Clock::instance->localDate(sys::Time::instance->getServerTime());
    return config::TimeOfDay{now.tm_hour, now.tm_min, now.tm_sec}.sinceMidnight();
}

// A missing time leaves its end of the window unset, which differs from 0, midnight. Times after
// the second are ignored.
DailyWindow translateTime(std::span<const config::TimeOfDay> times) {
    DailyWindow window;
    if (!times.empty()) window.start = times[0].sinceMidnight();
    if (times.size() > 1) window.end = times[1].sinceMidnight();
    return window;
}

}  // namespace util::Tools
