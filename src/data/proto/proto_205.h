// Messages 20500 to 20599: the tower of the player's own server. The requests carry nothing.
#pragma once

#include "data/proto/proto_173.h"

namespace proto {

/// Asks for the first-placed player of the tower's last run.
struct P20500 {
    MESSAGE(P20500)
};

/// That player; an empty name when there was none.
struct U20501 {
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint32_t fc = 0;
    std::vector<ShowArg> show_arg;  ///< The looks, by `AttrData` ids.
    MESSAGE(U20501, rid, name, lev, fc, show_arg)
};

/// Enters the tower while the activity runs; the answer is the move into its scene.
struct P20502 {
    MESSAGE(P20502)
};

/// How far the player has climbed.
struct U20503 {
    uint8_t cell = 0;      ///< The present layer, from 1.
    uint8_t cell_max = 0;  ///< The highest so far in this run.
    uint32_t score = 0;
    uint16_t kill = 0;  ///< On this layer.
    MESSAGE(U20503, cell, cell_max, score, kill)
};

/// Asks for the score ranking.
struct P20504 {
    MESSAGE(P20504)
};

struct TowerRankEntry {
    uint32_t rank = 0;
    Int64 rid;
    std::string name;
    uint32_t score = 0;
    FIELDS(rank, rid, name, score)
};

struct U20505 {
    uint32_t rank_self = 0;  ///< 0 while the player is not ranked.
    uint32_t score_self = 0;
    std::vector<TowerRankEntry> list;
    MESSAGE(U20505, rank_self, score_self, list)
};

/// The two honours of the run: the first to reach the top layer, and the present holder of the gold honour.
struct U20506 {
    Int64 first_rid;
    std::string first_name;   ///< Empty while nobody has reached the top.
    uint32_t first_time = 0;  ///< Seconds the climb took.
    Int64 gold_rid;
    std::string gold_name;   ///< Empty while nobody holds it.
    uint32_t gold_time = 0;  ///< The server time at which it is settled.
    MESSAGE(U20506, first_rid, first_name, first_time, gold_rid, gold_name, gold_time)
};

}  // namespace proto
