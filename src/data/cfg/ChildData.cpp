/*
 * Binds the `ChildData` reference to the table declared under that name.
 */
#include "data/cfg/ChildData.h"

#include "data/table/Table.h"

namespace config {

const ChildTables& ChildData = declareTable<ChildTables>("ChildData");

}  // namespace config
