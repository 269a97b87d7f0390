/*
 * Declares the seven-day login table under the name "WelfareSevenData".
 */
#include "data/cfg/WelfareSevenData.h"

#include "data/table/Table.h"

namespace config {

const WelfareSevenTables& WelfareSevenData = declareTable<WelfareSevenTables>("WelfareSevenData");

}  // namespace config
