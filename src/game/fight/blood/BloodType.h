// The kinds of floating number, and what one showing of them is made of.
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace game {

/// The numbers are those of the `btype` field of the skill table.
enum class BloodKind {
    NONE = 0,
    SKILL = 1,
    LOSS = 1000,
    HEAL = 1001,
    EXPERIENCE = 1002,
    PET = 2000,
    PET_CRITICAL = 2001,
    SHIELD = 3000,
};

/// The server's codes for how a hit went. They double as the names of the word images.
namespace HitType {
inline constexpr int NORMAL = 2;
inline constexpr int CRITICAL = 3;
inline constexpr int DODGE = 4;
inline constexpr int HEAL = 5;
}  // namespace HitType

inline constexpr int kExperienceWord = 10;
inline constexpr int kExperienceDigits = 10;

struct Blood {
    BloodKind kind = BloodKind::NONE;
    int64_t value = 0;
    int hitType = 0;
    int count = 1;          ///< How many numbers the value is split into.
    int stepFrames = 0;     ///< Between two of them.
    bool leftward = false;  ///< The side to which a curved path leads.
    float angle = 0;        ///< Degrees; the direction in which a number jumps out.
};

}  // namespace game
