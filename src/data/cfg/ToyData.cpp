/*
 * Declares the toys and their training costs as one table.
 */
#include "data/cfg/ToyData.h"

#include "data/table/Table.h"

namespace config {

const ToyTables& ToyData = declareTable<ToyTables>("ToyData");

}  // namespace config
