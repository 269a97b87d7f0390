#include "data/cfg/DungeonMarryData.h"

#include "data/table/Table.h"

namespace config {

const DungeonMarryTables& DungeonMarryData = declareTable<DungeonMarryTables>("DungeonMarryData");

}  // namespace config
