// The paintings that players escort, one for each colour.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct EscortRow {
    int color = 0;
    int exp_param = 0;  ///< Thousandths of the level's escort experience.
    int model_id = 0;   ///< The follower, an aerobat model.
    std::string name;
    int title = 0;  ///< The escort's second title.
    FIELDS(color, exp_param, model_id, name, title)
};

struct EscortTables {
    Rows<int, EscortRow> DATA1;  ///< By colour, which is also a role's `escort_status`.
    FIELDS(DATA1)
};

extern const EscortTables& EscortData;

}  // namespace config
