// The war between guilds.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct GuildFwarTables {
    struct Setting {
        int value = 0;
        FIELDS(value)
    };

    Rows<std::string, Setting> guildwar;  ///< A setting of one base has its number in the key: "{base_mon,1}".
    FIELDS(guildwar)
};

extern const GuildFwarTables& GuildFwarData;

}  // namespace config
