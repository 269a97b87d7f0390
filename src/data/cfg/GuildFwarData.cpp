/*
 * Declares the table of guild war settings and score rewards.
 */
#include "data/cfg/GuildFwarData.h"

#include "data/table/Table.h"

namespace config {

const GuildFwarTables& GuildFwarData = declareTable<GuildFwarTables>("GuildFwarData");

}  // namespace config
