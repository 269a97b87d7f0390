// The joystick of the main screen. It walks the role a short step ahead for as long as it is held, and publishes its
// bearing as `rockerState.RockerAngle` and `rockerState.RockerDir`.
#pragma once

#include <optional>

#include "engine/ui/Joystick.h"
#include "game/scene/RockerState.h"
#include "sys/Scope.h"
#include "util/AnimDir.h"

namespace game {

class Rocker final : public engine::Joystick {
public:
    /// It runs from the start.
    explicit Rocker(engine::Vec2 center);

    void setStop(bool stop);

    /// The facing for a bearing; none for exactly 0, which means idle.
    static std::optional<util::AnimDir> getRockerDir(float bearing);
    /// A bearing as an angle of the map: radians, counter-clockwise from the x axis.
    static float toRadians(float bearing);

private:
    void onRetire() override;
    void steer();

    sys::Scope _scope;
    std::optional<sys::TimerId> _timer;
};

}  // namespace game
