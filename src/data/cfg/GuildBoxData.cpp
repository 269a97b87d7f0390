#include "data/cfg/GuildBoxData.h"

#include "data/table/Table.h"

namespace config {

const GuildBoxTables& GuildBoxData = declareTable<GuildBoxTables>("GuildBoxData");

}  // namespace config
