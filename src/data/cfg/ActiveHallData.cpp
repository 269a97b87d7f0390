#include "data/cfg/ActiveHallData.h"

#include "data/table/Table.h"

namespace config {

const ActiveHallTables& ActiveHallData = declareTable<ActiveHallTables>("ActiveHallData");

}  // namespace config
