/*
 * Frame lengths add up to the running totals, while the server's time is rebuilt from its last
 * report plus the wall time gone by since. Each report replaces that base, and day numbers are
 * taken from the rebuilt time. Heartbeat gaps use the monotonic clock, which changes to the
 * device's date do not disturb.
 */
#include "sys/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"

namespace sys {
namespace {

constexpr int kFramesPerRefresh = 10;

int64_t serverDayOf(int64_t time) {
    // At 57599 this gives day 0, and at 57600, which is midnight UTC+8, day 1.
    return static_cast<int64_t>(std::floor(static_cast<double>(time + kServerUtcOffset) / kSecondsPerDay));
}

}  // namespace

void Time::loop(float dt) {
    _deltaTime = dt;
    _nowTime += dt;
    _tempDelta += dt;
    if (++_runTimes % kFramesPerRefresh == 0 && _localServerRetTime) {
        _severTime = _localServerTime + engine::Clock::instance->wallSeconds() - *_localServerRetTime;
    }
}

void Time::setServerTime(int64_t time) {
    checkCrossDay();
    _severTime = _localServerTime = time;
    _localServerRetTime = engine::Clock::instance->wallSeconds();
    _tempDelta = 0;
}

void Time::checkCrossDay() {
    const std::tm date = engine::Clock::instance->localDate(_severTime);
    const int month = date.tm_mon + 1;
    // Both fields start at 0, which no date matches, so the first call fires the event.
    if (month == _currectMonth && date.tm_mday == _currectDay) return;
    _currectMonth = month;
    _currectDay = date.tm_mday;
    fire(game::GameEvent::CROSS_DAY_EVENT, month, date.tm_mday);
}

int Time::dayNumberSince(int64_t start) const {
    return static_cast<int>(serverDayOf(_severTime) - serverDayOf(start) + 1);
}

void Time::setLastAckTime() {
    const double nowMs = engine::Clock::instance->monotonicSeconds() * 1000;
    if (_lastSyncMs) {
        // A gap of 5200 ms gives 200 and one of 4900 gives 0; the upper bound keeps the cast
        // within an int.
        _lastDelayMs =
            static_cast<int>(std::clamp(std::ceil(nowMs - *_lastSyncMs - kHeartbeatSeconds * 1000), 0.0, 1e9));
    }
    _lastSyncMs = nowMs;
}

}  // namespace sys
