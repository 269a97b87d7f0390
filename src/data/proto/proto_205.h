// Messages 20500 to 20599: the tower of the player's own server.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// How far the player has climbed.
struct U20503 {
    uint8_t cell = 0;      ///< The present layer, from 1.
    uint8_t cell_max = 0;  ///< The highest so far.
    uint32_t score = 0;
    uint16_t kill = 0;  ///< On this layer.
    MESSAGE(U20503, cell, cell_max, score, kill)
};

}  // namespace proto
