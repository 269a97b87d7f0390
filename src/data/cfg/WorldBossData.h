// The world bosses of a timed activity.
#pragma once

#include "data/cfg/BossRecords.h"

namespace config {

struct WorldBossRow {
    int boss_id = 0;  ///< The key again.
    std::string boss_name;
    int mon_id = 0;
    int step = 0;  ///< The lobby lists the bosses of the role's step and the next.
    Conditions cond;
    Point pos;  ///< Where automatic battle waits for it.
    Gains total_gain;
    Gains rank_gain;      ///< The rewards of damage places 1 to 3.
    Gains max_hurt_gain;  ///< The reward of the player with the most damage.
    std::string gain;
    int rank_1 = 0, rank_2 = 0, rank_3 = 0;
    FIELDS(boss_id, boss_name, mon_id, step, cond, pos, total_gain, rank_gain, max_hurt_gain, gain, rank_1, rank_2,
           rank_3)

    void checkReferences() const;
};

struct WorldBossTables {
    struct Settings {
        KeyedSetting<int> reset_item;  ///< The item that the lobby offers for more tokens.
        KeyedSetting<int> default_num;
        FIELDS(reset_item, default_num)
    };

    Rows<int, WorldBossRow> DATA1;  ///< By boss id.
    Settings DATA3;
    FIELDS(DATA1, DATA3)

    void checkReferences() const;
};

extern const WorldBossTables& WorldBossData;

}  // namespace config
