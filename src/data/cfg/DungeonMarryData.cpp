/*
 * Declares the couple dungeon's table and checks each choice's item against the item table.
 */
#include "data/cfg/DungeonMarryData.h"

#include "data/cfg/ItemData.h"
#include "data/table/Table.h"

namespace config {

const DungeonMarryTables& DungeonMarryData = declareTable<DungeonMarryTables>("DungeonMarryData");

void DungeonMarryTables::Choice::checkReferences() const {
    refer("base_id", ItemData.DATA1, base_id);
}

}  // namespace config
