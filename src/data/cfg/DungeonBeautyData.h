// The beauty tower's floors, chapter by chapter.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// The beauty tower's floors, by the chapter's dungeon and the floor: "301_1".
struct DungeonBeautyTables {
    struct Floor {
        int id = 0;    ///< The chapter's dungeon.
        int cell = 0;  ///< 1 to 30.
        int zdl = 0;   ///< The power recommended.
        Gains pass;
        Gains extra;  ///< A boss floor's more.
        FIELDS(id, cell, zdl, pass, extra)
    };

    Rows<std::string, Floor> DATA1;
    FIELDS(DATA1)

    void checkReferences() const;
};

extern const DungeonBeautyTables& DungeonBeautyData;

}  // namespace config
