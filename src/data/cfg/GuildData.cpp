#include "data/cfg/GuildData.h"

#include "data/table/Table.h"

namespace config {

const GuildTables& GuildData = declareTable<GuildTables>("GuildData");

}  // namespace config
