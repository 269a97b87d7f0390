#include "data/cfg/ActSrvData.h"

#include "data/table/Table.h"

namespace config {

const ActSrvTables& ActSrvData = declareTable<ActSrvTables>("ActSrvData");

}  // namespace config
