// The guild's treasure boxes.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct GuildBoxTables {
    struct Constants {
        Constant<Point> box_pos;  ///< On the guild's map.
        FIELDS(box_pos)
    };

    Constants guildkey;
    FIELDS(guildkey)
};

extern const GuildBoxTables& GuildBoxData;

}  // namespace config
