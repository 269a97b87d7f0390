/*
 * Declares the tables of portraits and change costs under the name "RoleChangeData".
 */
#include "data/cfg/RoleChangeData.h"

#include "data/table/Table.h"

namespace config {

const RoleChangeTables& RoleChangeData = declareTable<RoleChangeTables>("RoleChangeData");

}  // namespace config
