// The privilege card's bonuses.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct TequanTables {
    struct Bonuses {
        Constant<int> grow_add;  ///< Per mille that the card adds to the mount line's step attributes.
        FIELDS(grow_add)
    };

    Bonuses tequan;
    FIELDS(tequan)
};

extern const TequanTables& TequanData;

}  // namespace config
