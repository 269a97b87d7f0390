// The client's clocks: frame time since the loop began, the server's time carried forward between its reports, the
// server's day numbers, and the delay seen between heartbeat replies.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Singleton.h"
#include "sys/Event.h"

namespace game::GameEvent {
/// (month, day): the device's date has changed, as noticed at a report of the server's time.
inline constexpr sys::Event<int, int> CROSS_DAY_EVENT;
}  // namespace game::GameEvent

namespace sys {

inline constexpr int64_t kSecondsPerDay = 86400;
/// Server days begin at midnight UTC+8.
inline constexpr int64_t kServerUtcOffset = 8 * 3600;
inline constexpr int kHeartbeatSeconds = 5;

class Time : public engine::Singleton<Time> {
public:
    Time() = default;

    void loop(float dt);

    /// The client clock: seconds of frame time since the main loop began.
    double getNowTime() const { return _nowTime; }
    float getDeltaTime() const { return _deltaTime; }

    void setServerTime(int64_t time);
    /// Whole seconds since 1970, refreshed every tenth frame; 0 until the server has reported.
    int64_t getServerTime() const { return _severTime; }
    /// The last reported time plus the frame time since, in seconds with a fraction.
    double getServerMS() const { return static_cast<double>(_localServerTime) + _tempDelta; }

    void setOpenTime(int64_t time) { _localOpenTime = time; }
    int64_t getOpenTime() const { return _localOpenTime; }
    void setMageTime(int64_t time) { _localMagetime = time; }
    int64_t getMageTime() const { return _localMagetime; }
    /// 1 on the day the server opened.
    int getOpenDay() const { return dayNumberSince(_localOpenTime); }
    /// 1 on the day the server was merged; 0 when it never was.
    int getMargeDay() const { return _localMagetime == 0 ? 0 : dayNumberSince(_localMagetime); }

    /// Call at each heartbeat reply.
    void setLastAckTime();
    /// Milliseconds by which the gap between the last two replies exceeded the heartbeat interval.
    int getDelayTime() const { return _lastDelayMs; }

private:
    int dayNumberSince(int64_t start) const;
    void checkCrossDay();

    double _nowTime = 0;
    float _deltaTime = 0;
    int64_t _runTimes = 0;

    int64_t _severTime = 0;
    int64_t _localServerTime = 0;
    std::optional<int64_t> _localServerRetTime;  // the device's clock at the last report
    double _tempDelta = 0;
    int64_t _localOpenTime = 0;
    int64_t _localMagetime = 0;
    int _currectMonth = 0;
    int _currectDay = 0;

    std::optional<double> _lastSyncMs;
    int _lastDelayMs = 0;
};

}  // namespace sys
