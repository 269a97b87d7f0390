// The arena: the daily reward by rank, the price of extra challenges and the rewards shown after a fight.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct ArenaRankRewardRow {
    int rank = 0;  ///< The last rank the row covers; it starts one after the row before it.
    Gains gain;    ///< Honour.
    FIELDS(rank, gain)
};

struct ArenaBuyCountRow {
    int count = 0;  ///< Which purchase of the day it prices.
    Losses loss;    ///< Gold.
    FIELDS(count, loss)
};

struct ArenaRewardRow {
    int id = 0;
    Gains gain;  ///< Honour, then experience.
    FIELDS(id, gain)
};

struct ArenaTables {
    Rows<int, ArenaRankRewardRow> rank_reward;
    Rows<int, ArenaBuyCountRow> buy_count;
    Rows<int, ArenaRewardRow> reward;
    FIELDS(rank_reward, buy_count, reward)

    void checkReferences() const;
};

extern const ArenaTables& ArenaData;

}  // namespace config
