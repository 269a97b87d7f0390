// The presets of the afterimages that trail a dash or a flight.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// Times are in frames.
struct ShadowRow {
    int id = 0;
    int delay = 0;    ///< Before the first afterimage.
    int ctime = 0;    ///< Between two of them.
    int ltime = 0;    ///< The life of each.
    int dis = 0;      ///< Pixels between their places.
    int opacity = 0;  ///< At first.
    int val = 0;      ///< Opacity lost each frame.
    FIELDS(id, delay, ctime, ltime, dis, opacity, val)
};

struct ShadowTables {
    Rows<int, ShadowRow> shadow;
    FIELDS(shadow)
};

extern const ShadowTables& ShadowData;

}  // namespace config
