/*
 * Binds the `DungeonExpData` reference to the table declared under that name.
 */
#include "data/cfg/DungeonExpData.h"

#include "data/table/Table.h"

namespace config {

const DungeonExpTables& DungeonExpData = declareTable<DungeonExpTables>("DungeonExpData");

}  // namespace config
