// What decides how much of a crowded or slow scene is shown: set by the developers' panel, and by the windows that
// cover the whole screen.
#pragma once

#include "sys/RunValue.h"

namespace game {

struct ConcealFlags {
    bool FullViewOpen = false;   ///< A window covers the whole screen.
    int LimitRoleNum = 7;        ///< With more players than this in the scene, their followers hide.
    int ConcealLimitFrame = 12;  ///< At or below this many frames a second, less and less is shown.
    int ConcealMemoryMax = 0;    ///< Kilobytes; the developers' console keeps it, and nothing reads it yet.
};

inline sys::RunValue<ConcealFlags> concealFlags;

}  // namespace game
