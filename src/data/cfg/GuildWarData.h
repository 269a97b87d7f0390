// The guild battle: what the player's score earns, what the guilds' places earn, and the rewards that its page shows.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct GuildWarTables {
    struct ScoreGain {
        Gains gain;
        FIELDS(gain)
    };

    struct PlaceGain {
        std::string gain;  ///< Empty: a place pays its members only.
        Gains gain_mem;
        FIELDS(gain, gain_mem)
    };

    struct Shown {
        struct Rewards {
            Gains value;
            FIELDS(value)
        };

        Rewards show_reward;
        FIELDS(show_reward)
    };

    Rows<int, ScoreGain> DATA1;    ///< By the personal score that earns it.
    std::vector<PlaceGain> DATA2;  ///< The guilds' places 1 to 9, which the server pays.
    Shown DATA3;
    FIELDS(DATA1, DATA2, DATA3)

    /// The score that the player earns next with a score of `score`: the smallest key of `DATA1` not below it, the
    /// largest above them all; null for an empty table.
    const std::pair<const int, ScoreGain>* nextScoreGain(int64_t score) const;
};

extern const GuildWarTables& GuildWarData;

}  // namespace config
