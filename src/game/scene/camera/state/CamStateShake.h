// Swings the camera about the player's figure in a triangle wave that fades cycle by cycle.
#pragma once

#include "engine/base/Geometry.h"

namespace game {

struct ShakeInfo {
    engine::Vec2 range{10, 0};  ///< Signed amplitudes: a cycle begins by moving against them.
    float decay = 0;            ///< Pixels that both amplitudes lose each frame.
    int cycleNum = 1;
    double cycleTime = 1;  ///< Seconds, as is the delay.
    double delay = 0;
};

class CamStateShake {
public:
    /// A shake without cycles, or whose cycles take no time, is none.
    void setShakeInfo(const ShakeInfo& shake, double now);
    void stopShake() { _shakeEnable = false; }
    bool isEnabled() const { return _shakeEnable; }

    void loop(engine::Vec2& point, double ct);

private:
    ShakeInfo _shake;
    double _startTime = 0;
    bool _shakeEnable = false;
};

}  // namespace game
