// Messages 13500 to 13599: dungeons.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks where to wait for the next monsters.
struct P13512 {
    MESSAGE(P13512)
};

struct U13513 {
    uint32_t x = 0, y = 0;
    MESSAGE(U13513, x, y)
};

}  // namespace proto
