// Messages 32400 to 32499: the tower across servers. The requests carry nothing; the records mean what those of the
// tower of the player's own server mean.
#pragma once

#include "data/proto/proto_205.h"

namespace proto {

/// Asks for the first-placed player of the last run; answered by U32401 or U32407.
struct P32400 {
    MESSAGE(P32400)
};

/// The short record of that player; an all-zero id when there was none.
struct U32401 {
    Int64 rid;
    std::string name;
    std::vector<ShowArg> show_arg;
    MESSAGE(U32401, rid, name, show_arg)
};

/// Enters the tower while an activity of its kind runs.
struct P32402 {
    MESSAGE(P32402)
};

struct U32403 {
    uint8_t cell = 0;      ///< The present layer, from 1.
    uint8_t cell_max = 0;  ///< The highest so far in this run.
    uint32_t score = 0;
    uint16_t kill = 0;  ///< On this layer.
    MESSAGE(U32403, cell, cell_max, score, kill)
};

struct P32404 {
    MESSAGE(P32404)
};

struct U32405 {
    uint32_t rank_self = 0;  ///< 0 while the player is not ranked.
    uint32_t score_self = 0;
    std::vector<TowerRankEntry> list;
    MESSAGE(U32405, rank_self, score_self, list)
};

struct U32406 {
    Int64 first_rid;
    std::string first_name;
    uint32_t first_time = 0;
    Int64 gold_rid;
    std::string gold_name;
    uint32_t gold_time = 0;
    MESSAGE(U32406, first_rid, first_name, first_time, gold_rid, gold_name, gold_time)
};

/// The full record of that player, which the statue takes as it is.
struct U32407 : U17302 {
    MESSAGE(U32407, rid, name, lev, sex, icon, vip, fc, guild_name, partner_name, dmg, defence, hp_max, critrate,
            tenacity, hitrate, evasion, dmg_enhance, dmg_reduce, crit_enhance, crit_reduce, pk, charm, show_arg,
            eqm_list)
};

}  // namespace proto
