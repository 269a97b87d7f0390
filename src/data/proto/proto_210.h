// Messages 21000 to 21099: the team dungeon's teams.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Starts the team dungeon with the player's team.
struct P21009 {
    MESSAGE(P21009)
};

/// Invites the role into the player's dungeon team.
struct P21011 {
    Int64 rid;
    MESSAGE(P21011, rid)
};

/// An invitation into the dungeon team `id` of dungeon `dun_id`, which has `num` members.
struct U21012 {
    uint32_t dun_id = 0;
    uint32_t id = 0;
    Int64 rid;
    std::string name;
    uint32_t fc = 0;
    uint16_t lev = 0;
    uint8_t num = 0;
    MESSAGE(U21012, dun_id, id, rid, name, fc, lev, num)
};

/// Accepts an invitation into a dungeon team.
struct P21013 {
    uint32_t dun_id = 0;
    uint32_t id = 0;
    MESSAGE(P21013, dun_id, id)
};

/// Asks for the players nearby who could join a dungeon team.
struct P21018 {
    MESSAGE(P21018)
};

}  // namespace proto
