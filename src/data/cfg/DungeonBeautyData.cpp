/*
 * Declares the beauty tower's table and checks that its keys agree with its rows.
 */
#include "data/cfg/DungeonBeautyData.h"

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "data/table/Table.h"

namespace config {

const DungeonBeautyTables& DungeonBeautyData = declareTable<DungeonBeautyTables>("DungeonBeautyData");

void DungeonBeautyTables::checkReferences() const {
    // The key is rebuilt from the row: id 301 with cell 1 must stand under "301_1".
    keysAre(DATA1, "id and cell", [](const Floor& floor) { return fmt::format("{}_{}", floor.id, floor.cell); });
}

}  // namespace config
