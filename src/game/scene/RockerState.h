// Where the joystick points, for the role's walk and the skills that aim.
#pragma once

#include <optional>

#include "sys/RunValue.h"
#include "util/AnimDir.h"

namespace game {

struct RockerState {
    std::optional<util::AnimDir> RockerDir;  ///< None while it is released.
    float RockerAngle = 0;                   ///< Its bearing: degrees clockwise from straight up, and 0 while released.
};

inline sys::RunValue<RockerState> rockerState;

}  // namespace game
