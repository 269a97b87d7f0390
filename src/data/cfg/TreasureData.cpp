/*
 * Declares the treasure hunt's groups as a table named "TreasureData".
 */
#include "data/cfg/TreasureData.h"

#include "data/table/Table.h"

namespace config {

const TreasureTables& TreasureData = declareTable<TreasureTables>("TreasureData");

}  // namespace config
