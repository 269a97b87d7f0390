// The way that a floating number takes from a figure, and the action that moves it along.
#pragma once

#include "engine/action/Action.h"
#include "game/fight/blood/BloodType.h"

namespace game {

struct BloodPath {
    enum class Motion {
        RISE,       ///< Straight up from over the head.
        SLOW_RISE,  ///< The same with a longer fade.
        POP,        ///< Swells on the spot, then curves away.
        JUMP,       ///< Jumps out along the blow, then curves away.
    };

    Motion motion = Motion::RISE;
    engine::Vec2 start;
    engine::Vec2 jump;  ///< Where the curve begins.
    engine::Vec2 control;
    engine::Vec2 end;

    /// From a figure that stands at `point`. The curved paths start at a random spot of its body.
    static BloodPath from(engine::Vec2 point, const Blood& blood);
    /// Degrees in [0, 360), at most 30 off the horizontal.
    static float limitAngle(float degrees);

    /// Puts `number` at the start; after `wait` seconds it travels, fades and ends.
    void send(engine::Node& number, double wait) const;
};

}  // namespace game
