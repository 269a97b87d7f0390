// Messages 20400 to 20499: the rank bosses of each level step, fought with a token item.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks for the rank bosses.
struct P20400 {
    MESSAGE(P20400)
};

struct RankBossState {
    uint32_t boss_id = 0;    ///< A row of `LevBossData.DATA1`.
    uint32_t reborn_ts = 0;  ///< Dead while later than the server time.
    uint32_t hp = 0;
    uint32_t max_hp = 0;
    uint16_t fire_num = 0;  ///< Players in its scene.
    std::string killer;     ///< "" while never killed.
    FIELDS(boss_id, reborn_ts, hp, max_hp, fire_num, killer)
};

struct U20401 {
    static constexpr int kClaimed = 1;  ///< Today's token item has been claimed.

    uint8_t token = 0;
    std::vector<RankBossState> boss_list;
    MESSAGE(U20401, token, boss_list)
};

/// Challenges the rank boss of that `LevBossData.DATA1` row.
struct P20402 {
    uint32_t base_id = 0;
    MESSAGE(P20402, base_id)
};

/// Claims the day's token item.
struct P20408 {
    MESSAGE(P20408)
};

}  // namespace proto
