/*
 * Declares the default system settings as a table named "SysSetData".
 */
#include "data/cfg/SysSetData.h"

#include "data/table/Table.h"

namespace config {

const SysSetTables& SysSetData = declareTable<SysSetTables>("SysSetData");

}  // namespace config
