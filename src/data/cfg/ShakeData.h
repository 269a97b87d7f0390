// The camera's shakes. A skill names one by its id.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct ShakeRow {
    int type = 0;                ///< Its id again.
    int rangex = 0, rangey = 0;  ///< Signed amplitudes, in pixels.
    int decay = 0;               ///< Pixels that both lose each frame.
    int num = 0;                 ///< Cycles.
    int time = 0;                ///< Milliseconds of one cycle.
    int delay = 0;               ///< Frames before it starts.
    FIELDS(type, rangex, rangey, decay, num, time, delay)
};

struct ShakeTables {
    Rows<int, ShakeRow> shake;
    FIELDS(shake)
};

extern const ShakeTables& ShakeData;

}  // namespace config
