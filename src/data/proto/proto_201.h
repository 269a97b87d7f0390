// Messages 20100 to 20199: the arena of the player's own server. The server decides every fight; the client asks,
// shows and replays.
#pragma once

#include "data/proto/proto_173.h"

namespace proto {

/// Asks for the player's arena state.
struct P20100 {
    MESSAGE(P20100)
};

/// The player's arena state.
struct U20101 {
    uint32_t rank = 0;       ///< From 1, the best.
    uint8_t left_count = 0;  ///< Challenges left today.
    uint8_t clg_count = 0;
    uint8_t buy_count = 0;   ///< Extra challenges bought today, at most 10.
    uint8_t daily = 0;       ///< 0 while the daily rank reward waits, 1 once claimed.
    uint32_t rank_last = 0;  ///< The rank that the waiting reward pays for.
    uint8_t is_first = 0;
    MESSAGE(U20101, rank, left_count, clg_count, buy_count, daily, rank_last, is_first)
};

/// Asks for a list of rivals.
struct P20102 {
    uint8_t type = 0;  ///< 1 the player's own rivals, 2 the arena's top three.
    MESSAGE(P20102, type)
};

struct ArenaRival {
    uint32_t rank = 0;
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint8_t sex = 0;
    uint32_t fc = 0;
    std::vector<ShowArg> show_arg;  ///< The looks, by attribute number.
    FIELDS(rank, rid, name, lev, sex, fc, show_arg)
};

/// One list of rivals.
struct U20103 {
    uint8_t type = 0;
    std::vector<ArenaRival> list;
    MESSAGE(U20103, type, list)
};

/// Buys one more challenge for today; the new counts come as a state.
struct P20104 {
    MESSAGE(P20104)
};

/// Challenges the rival who holds that rank.
struct P20106 {
    uint32_t rank = 0;
    MESSAGE(P20106, rank)
};

struct ArenaFighter {
    uint32_t rank = 0;
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint8_t sex = 0;
    uint32_t fc = 0;
    std::string name_pet;
    uint32_t hp_max = 0;
    std::vector<ShowArg> show_arg;
    FIELDS(rank, rid, name, lev, sex, fc, name_pet, hp_max, show_arg)
};

/// The server's decision of a challenge.
struct U20107 {
    uint8_t result = 0;              ///< 1 won, 0 lost.
    uint32_t id = 0;                 ///< The row of the fight's rewards.
    uint32_t rank = 0;               ///< The player's rank after a won fight.
    std::vector<ArenaFighter> self;  ///< The player first, then the opponent.
    MESSAGE(U20107, result, id, rank, self)
};

/// Asks for the player's recent fights.
struct P20110 {
    MESSAGE(P20110)
};

struct ArenaRecordLine {
    Int64 rid;
    std::string name;    ///< The other fighter.
    uint8_t result = 0;  ///< 1 when the player won.
    uint32_t rank = 0;   ///< The rank that the line names; 0 for a fight that moved no rank.
    uint32_t ut = 0;
    uint8_t type = 0;  ///< Which of two lines a lost fight without a rank reads.
    FIELDS(rid, name, result, rank, ut, type)
};

/// The player's recent fights.
struct U20111 {
    std::vector<ArenaRecordLine> list;
    MESSAGE(U20111, list)
};

/// Claims the waiting daily rank reward; the state follows.
struct P20112 {
    MESSAGE(P20112)
};

/// Leaves the arena's scene.
struct P20113 {
    MESSAGE(P20113)
};

/// Draws the player's own rivals anew; the list follows.
struct P20114 {
    MESSAGE(P20114)
};

/// Asks for the arena's rank list.
struct P20115 {
    MESSAGE(P20115)
};

struct ArenaRankLine {
    uint32_t rank = 0;
    Int64 rid;
    std::string name;
    uint32_t fc = 0;
    std::string guild_name;  ///< Empty without a guild.
    FIELDS(rank, rid, name, fc, guild_name)
};

/// The arena's rank list.
struct U20116 {
    uint32_t self_rank = 0;
    uint32_t self_fc = 0;
    std::vector<ArenaRankLine> list;
    MESSAGE(U20116, self_rank, self_fc, list)
};

}  // namespace proto
