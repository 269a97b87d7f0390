/*
 * Declares the totem tables by name and exposes them read-only.
 */
#include "data/cfg/FabaoData.h"

#include "data/table/Table.h"

namespace config {

const FabaoTables& FabaoData = declareTable<FabaoTables>("FabaoData");

}  // namespace config
