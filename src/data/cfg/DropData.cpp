/*
 * Binds the `DropData` reference to the table declared under that name.
 */
#include "data/cfg/DropData.h"

#include "data/table/Table.h"

namespace config {

const DropTables& DropData = declareTable<DropTables>("DropData");

}  // namespace config
