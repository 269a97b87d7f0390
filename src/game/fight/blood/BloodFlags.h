// The developers' switch of the damage numbers.
#pragma once

#include "sys/RunValue.h"

namespace game {

struct BloodFlags {
    bool ignoreBlood = false;  ///< Shows no damage numbers.
};

inline sys::RunValue<BloodFlags> bloodFlags;

}  // namespace game
