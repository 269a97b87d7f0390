// The rules of the ladder.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct LadderTables {
    struct Constants {
        Constant<std::vector<Point>> enter_pos;  ///< The two fighters' start points, the left one first.
        FIELDS(enter_pos)
    };

    Constants DATA1;
    FIELDS(DATA1)
};

extern const LadderTables& LadderData;

}  // namespace config
