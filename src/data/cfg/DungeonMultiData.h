// The team dungeon of each role step.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct DungeonMultiTables {
    struct Step {
        int count_day = 0;  ///< Entries a day.
        int dun_id = 0;     ///< The team dungeon of the step.
        int img_id = 0;
        int lev = 0;
        FIELDS(count_day, dun_id, img_id, lev)
    };

    Rows<int, Step> DATA1;  ///< By step x 100, from 100.
    FIELDS(DATA1)

    void checkReferences() const;
};

extern const DungeonMultiTables& DungeonMultiData;

}  // namespace config
