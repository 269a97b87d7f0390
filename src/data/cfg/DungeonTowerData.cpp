/*
 * Declares the tower's table and checks that floors are numbered without gaps and milestones name
 * existing floors.
 */
#include "data/cfg/DungeonTowerData.h"

#include "data/table/Table.h"
#include "engine/base/Error.h"

namespace config {

const DungeonTowerTables& DungeonTowerData = declareTable<DungeonTowerTables>("DungeonTowerData");

void DungeonTowerTables::checkReferences() const {
    for (size_t i = 0; i < DATA1.size(); ++i) {
        if (DATA1[i].cell != static_cast<int>(i + 1))
            engine::fail("DATA1: floor {} is at place {}", DATA1[i].cell, i + 1);
    }
    // The loop above has proved that the floors are exactly 1 to the list's size, so a range test
    // is enough.
    for (const auto& entry : DATA2) {
        if (entry.first < 1 || entry.first > static_cast<int>(DATA1.size()))
            detail::throwBadKey(DATA2.name(), entry.first, "is no floor");
    }
}

}  // namespace config
