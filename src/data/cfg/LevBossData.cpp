#include "data/cfg/LevBossData.h"

#include "data/table/Table.h"

namespace config {

const LevBossTables& LevBossData = declareTable<LevBossTables>("LevBossData");

}  // namespace config
