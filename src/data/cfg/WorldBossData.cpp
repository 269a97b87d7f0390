#include "data/cfg/WorldBossData.h"

#include "data/table/Table.h"

namespace config {

const WorldBossTables& WorldBossData = declareTable<WorldBossTables>("WorldBossData");

}  // namespace config
