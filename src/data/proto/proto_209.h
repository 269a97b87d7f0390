// Messages 20900 to 20999: the guild battle.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// The boss of the player's zone.
struct U20905 {
    uint32_t base_id = 0;
    std::string name;
    uint32_t hp = 0;
    uint32_t hp_max = 0;
    MESSAGE(U20905, base_id, name, hp, hp_max)
};

/// The flags that are out in the zone.
struct U20916 {
    struct Flag {
        uint8_t flag = 0;  ///< 2 to 4.
        Int64 rid;         ///< The carrier; zero while it lies on the ground.
        Int64 gid;         ///< The carrier's guild.
        Int64 mon_id;      ///< The object on the ground.
        uint32_t x = 0, y = 0;
        FIELDS(flag, rid, gid, mon_id, x, y)
    };

    std::vector<Flag> list;
    MESSAGE(U20916, list)
};

/// Asks where to go.
struct P20917 {
    uint8_t type = 0;  ///< 0 to the monsters, 1 to the boss, else after the flag of this number.
    MESSAGE(P20917, type)
};

struct U20918 {
    uint32_t x = 0, y = 0;
    MESSAGE(U20918, x, y)
};

}  // namespace proto
