// The totems.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct TotemLevel {
    Losses loss;  ///< The first entry raises it to the next level.
    Attrs attr;   ///< At level 0 the base, above that what the level adds.
    FIELDS(loss, attr)
};

struct TotemRow {
    int skin_id = 0;
    std::string name;
    int skill = 0;
    std::string activate;  ///< Where it is obtained.
    int lev = 1;
    FIELDS(skin_id, name, skill, activate, lev)
};

struct FabaoTables {
    struct Name {
        std::string name;
        FIELDS(name)
    };

    Rows<int, std::vector<TotemLevel>> DATA1;  ///< By skin id, the levels from 0.
    std::vector<TotemRow> DATA2;               ///< In the order of display.
    Rows<int, Name> name;                      ///< By skin id.
    FIELDS(DATA1, DATA2, name)
};

extern const FabaoTables& FabaoData;

}  // namespace config
