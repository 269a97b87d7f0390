#include "data/cfg/BelongBossData.h"

#include "data/table/Table.h"

namespace config {

const BelongBossTables& BelongBossData = declareTable<BelongBossTables>("BelongBossData");

}  // namespace config
