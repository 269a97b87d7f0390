/*
 * Declares the guide's entries, recommendations and grades as one table.
 */
#include "data/cfg/StrongerData.h"

#include "data/table/Table.h"

namespace config {

const StrongerTables& StrongerData = declareTable<StrongerTables>("StrongerData");

}  // namespace config
