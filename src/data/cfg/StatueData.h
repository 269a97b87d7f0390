// Where the statues of outstanding players stand, and what they say.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct StatueRow {
    struct Place {
        int map_id = 0;
        int x = 0;
        int y = 0;
        FIELDS(map_id, x, y)
    };

    int id = 0;  ///< The statue type.
    Place pos;
    std::string desc;  ///< Said when it is tapped; empty for nothing.
    FIELDS(id, pos, desc)

    void checkReferences() const;
};

struct StatueTables {
    Rows<int, StatueRow> DATA1;
    FIELDS(DATA1)
};

extern const StatueTables& StatueData;

}  // namespace config
