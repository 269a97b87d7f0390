// The tower's floors, and the rewards of its milestone floors.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// The tower's floors, and the rewards of its milestone floors.
struct DungeonTowerTables {
    struct Floor {
        int cell = 0;  ///< Its place in the list.
        int fc = 0;    ///< The power recommended.
        int need_lev = 0;
        std::optional<int> boss_fc;  ///< Set on a guardian's floor.
        int model_id = 0;            ///< The guardian's monster model.
        Conditions conds;
        Gains first;
        Gains pass;
        FIELDS(cell, fc, need_lev, boss_fc, model_id, conds, first, pass)
    };
    struct Milestone {
        Gains gain;
        int power = 0;
        FIELDS(gain, power)
    };

    std::vector<Floor> DATA1;
    Rows<int, Milestone> DATA2;  ///< By floor.
    FIELDS(DATA1, DATA2)

    void checkReferences() const;
};

extern const DungeonTowerTables& DungeonTowerData;

}  // namespace config
