#include "data/cfg/LadderData.h"

#include "data/table/Table.h"

namespace config {

const LadderTables& LadderData = declareTable<LadderTables>("LadderData");

}  // namespace config
