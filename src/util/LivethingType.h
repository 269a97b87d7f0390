// The kinds of figure in the scene, and the animation slots that a figure is made of.
#pragma once

#include <cstdint>

namespace util {

/// The `MAIN_` kinds are the player's own role and followers.
enum class LivethingType : uint8_t {
    EMPTY,
    MAIN_ROLE,
    ROLE,
    MONSTER,
    SHOW_MONSTER,
    NPC,
    GATHER,
    DOOR,
    STATUE,
    PET,
    MAIN_PET,
    AEROBAT,
    MAIN_AEROBAT,
    BEAUTY,
    MAIN_BEAUTY,
    CHILD,
    MAIN_CHILD,
    TOY,
    MAIN_TOY,
    COMPANION,
    MAIN_COMPANION,
    FAQI,
    MAIN_FAQI,
};

enum class AnimType : uint8_t { BODY, MOUNT, EFFECT, SHADOW, WING, WEAPON, CHASSIS, MOUNT_UP, DRAGONSOUL, TITLE };

}  // namespace util
