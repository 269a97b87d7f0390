/*
 * Declares two tables of one shape, each under its own name and type.
 */
#include "data/cfg/TowerData.h"

#include "data/table/Table.h"

namespace config {

const TowerTables& TowerData = declareTable<TowerTables>("TowerData");
const CrossTowerTables& CrossTowerData = declareTable<CrossTowerTables>("CrossTowerData");

}  // namespace config
