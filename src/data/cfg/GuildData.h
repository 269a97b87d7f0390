// The rules of guilds.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// A post in a guild, and its powers: each is 0 or 1.
struct GuildJobRow {
    std::string name;
    int alter_name = 0, apply = 0, appoint = 0, desc = 0, kick = 0, set = 0, store_alloc = 0, store_apply = 0;
    FIELDS(name, alter_name, apply, appoint, desc, kick, set, store_alloc, store_apply)
};

struct GuildTables {
    Rows<int, GuildJobRow> DATA4;
    FIELDS(DATA4)
};

extern const GuildTables& GuildData;

}  // namespace config
