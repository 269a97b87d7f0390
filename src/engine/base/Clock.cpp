/*
 * Converts dates by shifting a timestamp by the zone's offset and reading it as if it were UTC.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace engine {

std::tm Clock::localDate(int64_t time) const {
    const std::time_t shifted = time + utcOffset(time);
    std::tm date{};
    gmtime_r(&shifted, &date);
    return date;
}

int64_t Clock::fromLocalDate(std::tm date) const {
    const int64_t shifted = timegm(&date);
    // The offset is needed at the UTC time, yet only the local one is known, so a first guess from
    // it picks the moment to ask again; at UTC+8, 43200 gives 14400.
    return shifted - utcOffset(shifted - utcOffset(shifted));
}

double SystemClock::monotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::wallSeconds() const {
    return std::time(nullptr);
}

int SystemClock::utcOffset(int64_t time) const {
    const std::time_t moment = time;
    std::tm date{};
    localtime_r(&moment, &date);
    return static_cast<int>(date.tm_gmtoff);
}

}  // namespace engine
