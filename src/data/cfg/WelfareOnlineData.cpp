/*
 * Declares the online reward table under the name "WelfareOnlineData".
 */
#include "data/cfg/WelfareOnlineData.h"

#include "data/table/Table.h"

namespace config {

const WelfareOnlineTables& WelfareOnlineData = declareTable<WelfareOnlineTables>("WelfareOnlineData");

}  // namespace config
