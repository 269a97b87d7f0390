// The war between guilds.
#pragma once

#include "data/cfg/Records.h"
#include "data/fields/Value.h"

namespace config {

struct GuildFwarTables {
    /// A number, a list of items ({base_id, bind, num, record}), a point or a name.
    struct Setting {
        Value value;
        FIELDS(value)
    };

    /// A personal score and what reaching it gives.
    struct ScoreReward {
        int score = 0;
        Gains gain;
        FIELDS(score, gain)
    };

    /// A setting of one base or tier has its number in the key: "{base_mon,1}".
    Rows<std::string, Setting> guildwar;
    std::vector<ScoreReward> guildscore;  ///< By ascending score.
    FIELDS(guildwar, guildscore)

    /// The number under `key`; 0 for a key that the table lacks or that holds no number.
    int number(const std::string& key) const {
        const Setting* const setting = guildwar.find(key);
        return setting && setting->value.isNumber() ? setting->value.asInt() : 0;
    }
};

extern const GuildFwarTables& GuildFwarData;

}  // namespace config
