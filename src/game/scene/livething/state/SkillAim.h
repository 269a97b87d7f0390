// Where the effect groups of one cast start, and how they are turned. Angles are degrees.
#pragma once

#include "engine/base/Geometry.h"
#include "util/AnimDir.h"

namespace config {
struct EffectGroup;
}

namespace game {

struct SkillAim {
    struct Angles {
        float rotation = 0;  ///< Of the art, clockwise.
        float travel = 0;    ///< Of its flight, counter-clockwise from +x.

        bool operator==(const Angles&) const = default;
    };

    util::AnimDir facing = util::AnimDir::RIGHT_DOWN;
    engine::Vec2 casterPos;
    engine::Vec2 hitPos;
    float angle = 0;  ///< Of the attack, counter-clockwise from +x.

    /// The direction in which art is drawn for a facing.
    static float getDirAngle(util::AnimDir facing);

    engine::Vec2 getEffStartPos(const config::EffectGroup& group) const;
    /// A group that aims from `start` at `target` changes `angle`, for the groups after it too.
    Angles getEffAngle(const config::EffectGroup& group, engine::Vec2 start, engine::Vec2 target);
};

}  // namespace game
