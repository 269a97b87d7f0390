// The device's time and time zone. Game code asks here and never the operating system, so that tests can be exact.
#pragma once

#include <cstdint>
#include <ctime>

#include "engine/base/Singleton.h"

namespace engine {

class Clock : public Singleton<Clock> {
public:
    virtual ~Clock() = default;

    /// Seconds from an arbitrary start; never goes back.
    virtual double monotonicSeconds() const = 0;
    /// Whole seconds since 1970-01-01 UTC.
    virtual int64_t wallSeconds() const = 0;
    /// Seconds that the device's time zone is ahead of UTC at `time`.
    virtual int utcOffset(int64_t time) const = 0;

    /// `time` as a date in the device's time zone.
    std::tm localDate(int64_t time) const;
    /// The inverse of `localDate`; fields out of range carry over.
    int64_t fromLocalDate(std::tm date) const;
};

class SystemClock final : public Clock {
public:
    double monotonicSeconds() const override;
    int64_t wallSeconds() const override;
    int utcOffset(int64_t time) const override;
};

/// Moves only when told to.
class VirtualClock final : public Clock {
public:
    void advance(double seconds) { _elapsed += seconds; }
    void setWallSeconds(int64_t time) { _wallAtStart = time - static_cast<int64_t>(_elapsed); }
    void setUtcOffset(int seconds) { _utcOffset = seconds; }

    double monotonicSeconds() const override { return _elapsed; }
    int64_t wallSeconds() const override { return _wallAtStart + static_cast<int64_t>(_elapsed); }
    int utcOffset(int64_t) const override { return _utcOffset; }

private:
    double _elapsed = 0;
    int64_t _wallAtStart = 1'699'934'400;  // 2023-11-14, noon at UTC+8
    int _utcOffset = 8 * 3600;
};

}  // namespace engine
