// The rank bosses, one group for each level step, challenged with a token item.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct LevBossRow {
    int boss_id = 0;  ///< The key again; the ids run from 1 without gaps.
    std::string boss_name;
    int mon_id = 0;
    int reborn = 0;  ///< The respawn interval, as the lobby shows it.
    int step = 0;
    Losses loss;  ///< The first is what a challenge costs.
    Point pos;    ///< Where automatic battle waits for it.
    Gains total_gain;
    Gains rank_gain;  ///< The rewards of damage places 1 to 3.
    FIELDS(boss_id, boss_name, mon_id, reborn, step, loss, pos, total_gain, rank_gain)

    void checkReferences() const;
};

struct LevBossTables {
    struct Settings {
        Constant<int> init_energy;
        Constant<int> price;
        Constant<int> buy_times;
        Constant<int> delay_clear;
        Constant<int> token_id;  ///< The token item.
        FIELDS(init_energy, price, buy_times, delay_clear, token_id)
    };

    Settings DATA0;
    Rows<int, LevBossRow> DATA1;  ///< By boss id.
    FIELDS(DATA0, DATA1)

    void checkReferences() const;
};

extern const LevBossTables& LevBossData;

}  // namespace config
