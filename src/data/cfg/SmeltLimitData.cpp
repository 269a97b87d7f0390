/*
 * Declares the smelting limits as a table named "SmeltLimitData".
 */
#include "data/cfg/SmeltLimitData.h"

#include "data/table/Table.h"

namespace config {

const SmeltLimitTables& SmeltLimitData = declareTable<SmeltLimitTables>("SmeltLimitData");

}  // namespace config
