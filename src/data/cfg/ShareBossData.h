// The share boss, which a player summons with an item and guild members help to kill.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct ShareBossTables {
    template <class T>
    struct Setting {
        std::string type;  ///< Its name again.
        T value{};
        std::string value_str;  ///< How it reads; often "".
        FIELDS(type, value, value_str)
    };
    /// What a summons takes: the item, the count shown and the count needed, as a list.
    struct SummonLoss {
        int base_id = 0;
        int shown = 0;
        int need = 0;
        FIELDS(base_id, shown, need)

        void checkReferences() const;
    };
    struct Settings {
        Setting<std::string> reset;  ///< The daily reset times.
        Setting<SummonLoss> summon_loss;
        Setting<int> help_max;
        Setting<Point> pos;
        Setting<int> open_lev;
        Setting<int> escape;  ///< Seconds before a summoned boss runs away.
        FIELDS(reset, summon_loss, help_max, pos, open_lev, escape)
    };
    /// The rewards of one share boss.
    struct Boss {
        int base_id = 0;  ///< Its monster, the key again.
        Gains gain_hurt;  ///< The owner's damage reward.
        Gains gain_help;  ///< The reward of a player who helps.
        Gains total_gain;
        Gains rank_gain;  ///< The kill rewards shown while the boss lives.
        FIELDS(base_id, gain_hurt, gain_help, total_gain, rank_gain)
    };
    /// What the lobby shows while the player has no living boss.
    struct StepGain {
        int step = 0;
        Gains gain;
        FIELDS(step, gain)
    };

    Settings DATA1;
    Rows<int, Boss> DATA3;        ///< By monster id.
    std::vector<StepGain> DATA5;  ///< By level step, from 1.
    FIELDS(DATA1, DATA3, DATA5)

    void checkReferences() const;
    /// The rewards shown for a role of that step; none for a step beyond the rows.
    const StepGain* stepGain(int step) const;
};

extern const ShareBossTables& ShareBossData;

}  // namespace config
