// Messages 32400 to 32499: the cross-server tower.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// How far the player has climbed.
struct U32403 {
    uint8_t cell = 0;      ///< The present layer, from 1.
    uint8_t cell_max = 0;  ///< The highest so far.
    uint32_t score = 0;
    uint16_t kill = 0;  ///< On this layer.
    MESSAGE(U32403, cell, cell_max, score, kill)
};

}  // namespace proto
