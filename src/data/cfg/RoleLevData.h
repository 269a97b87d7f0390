// Role levels. From 101 up a level carries the rebirth step: 305 is level 5 of step 3.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct RoleLevTables {
    struct Level {
        int lev = 0;
        int64_t exp = 0;     ///< The server's: the experience to the next level.
        int64_t escort = 0;  ///< The base of the escort's experience reward.
        FIELDS(lev, exp, escort)
    };
    struct Step {
        int lev = 0;  ///< Its first level.
        int step = 0;
        FIELDS(lev, step)
    };

    Rows<int, Level> lev;
    int max_lev = 0;
    std::vector<Step> step;
    FIELDS(lev, max_lev, step)

    /// The rebirth step of a level; 0 before the first.
    int stepOf(int64_t level) const;
};

extern const RoleLevTables& RoleLevData;

}  // namespace config
