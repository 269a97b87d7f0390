// The experience dungeon: its grades by kills and its multipliers of experience.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// The experience dungeon's grades and multipliers.
struct DungeonExpTables {
    struct Grade {
        int no = 0;
        std::string grad;
        int low = 0;   ///< Kills, from.
        int high = 0;  ///< Kills, below.
        FIELDS(no, grad, low, high)
    };
    struct Multiplier {
        int type = 0;
        std::string desc;
        int mul = 0;  ///< Per mille more experience.
        Losses loss;
        FIELDS(type, desc, mul, loss)
    };

    std::vector<Grade> score;
    std::vector<Multiplier> buyExp;
    FIELDS(score, buyExp)
};

extern const DungeonExpTables& DungeonExpData;

}  // namespace config
