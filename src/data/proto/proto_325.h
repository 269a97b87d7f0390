// Messages 32500 to 32599: the cross-server ladder. No message carries a result code; the requests carry nothing.
#pragma once

#include <string>
#include <vector>

#include "data/proto/proto_160.h"
#include "data/proto/proto_167.h"
#include "data/proto/proto_173.h"
#include "data/wire/Message.h"

namespace proto {

/// Asks for the player's own ladder record.
struct P32500 {
    MESSAGE(P32500)
};

/// The player's own ladder record.
struct U32501 {
    static constexpr uint8_t kRewardOpen = 1;

    uint8_t count = 0;   ///< Challenges today.
    uint32_t jifen = 0;  ///< The season's score, which gives the grade.
    uint8_t zone = 0;    ///< By the role's level, a row of the zones' table; 0 below every zone.
    uint8_t last_zone = 0;
    uint8_t is_reward = 0;  ///< `kRewardOpen` while the daily box may be claimed.
    uint32_t season = 0;
    uint32_t s_time = 0;  ///< The season's start, 0 while none is set.
    uint32_t e_time = 0;  ///< Its end.
    uint32_t totle = 0;   ///< Ladder fights.
    uint32_t succ = 0;    ///< Ladder wins.
    MESSAGE(U32501, count, jifen, zone, last_zone, is_reward, season, s_time, e_time, totle, succ)
};

/// Joins the match queue.
struct P32502 {
    MESSAGE(P32502)
};

/// Whether the player waits in the match queue.
struct U32503 {
    uint32_t st = 0;  ///< Above 0 while queued.
    MESSAGE(U32503, st)
};

/// When the fight on the ladder's map ends, in server seconds.
struct U32504 {
    uint32_t end_time = 0;
    MESSAGE(U32504, end_time)
};

/// One ladder bonus of the opponent: a row of the buffs' table by "id_lev".
struct LadderBuff {
    uint32_t id = 0;
    uint32_t lev = 0;
    FIELDS(id, lev)
};

/// The opponent of the fight.
struct U32505 {
    static constexpr uint8_t kHpMaxKey = 2;
    static constexpr uint8_t kPowerKey = 45;

    Int64 rid;
    std::string name;
    uint8_t sex = 0;
    uint16_t icon = 0;
    uint32_t jifen = 0;
    std::vector<ShowArg> show_arg;  ///< Attributes by `AttrData` number; `kHpMaxKey` and `kPowerKey` are read.
    std::vector<LadderBuff> buff;
    MESSAGE(U32505, rid, name, sex, icon, jifen, show_arg, buff)
};

/// Claims the daily box of the grade.
struct P32506 {
    MESSAGE(P32506)
};

/// Leaves the ladder fight.
struct P32507 {
    MESSAGE(P32507)
};

/// Leaves the match queue.
struct P32508 {
    MESSAGE(P32508)
};

/// Asks for last season's ranking.
struct P32509 {
    MESSAGE(P32509)
};

/// Last season's ranking, in the rank boards' row shape; `val1` is the score.
struct U32510 {
    uint8_t type = 0;
    uint32_t oldjifen = 0;  ///< The player's own score of that season.
    std::vector<RankRecord> rank_list;
    MESSAGE(U32510, type, oldjifen, rank_list)
};

/// Asks whether this is the player's first visit of the ladder.
struct P32511 {
    MESSAGE(P32511)
};

struct U32512 {
    static constexpr uint8_t kFirst = 1;

    uint8_t is_first_opn = 0;
    MESSAGE(U32512, is_first_opn)
};

/// How a ladder fight ended.
struct U32513 {
    static constexpr uint8_t kWon = 1;
    static constexpr uint8_t kGained = 1;

    uint8_t res = 0;    ///< `kWon`, else lost.
    uint8_t state = 0;  ///< `kGained` points, else lost them.
    uint32_t jifen = 0;
    std::vector<ItemEntry> gain_list;
    MESSAGE(U32513, res, state, jifen, gain_list)
};

}  // namespace proto
