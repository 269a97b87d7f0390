/*
 * Declares the table of advancement lines and exposes it read-only.
 */
#include "data/cfg/GGrownData.h"

#include "data/table/Table.h"

namespace config {

const GGrownTables& GGrownData = declareTable<GGrownTables>("GGrownData");

}  // namespace config
