// Keeps frames 22 ms apart by the clock. A slightly late frame is made up for; a long stall is not.
#pragma once

#include <algorithm>
#include <utility>

#include "engine/app/Scheduler.h"

namespace engine {

class FramePacer {
public:
    explicit FramePacer(double now) : _lastFrame(now - kFrameSeconds), _due(now) {}

    double secondsUntilDue(double now) const { return std::max(_due - now, 0.0); }

    /// Returns the seconds since the frame before.
    float beginFrame(double now) {
        _due = (now - _due > kFrameSeconds ? now : _due) + kFrameSeconds;
        return static_cast<float>(now - std::exchange(_lastFrame, now));
    }

private:
    double _lastFrame;
    double _due;
};

}  // namespace engine
