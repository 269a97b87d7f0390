#include "data/cfg/EscortData.h"

#include "data/table/Table.h"

namespace config {

const EscortTables& EscortData = declareTable<EscortTables>("EscortData");

}  // namespace config
