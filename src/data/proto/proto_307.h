// Messages 30700 to 30799: the box pick-up, a timed event of one field map.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks for the player's progress.
struct P30701 {
    MESSAGE(P30701)
};

/// `num` boxes picked of `max` allowed.
struct U30702 {
    uint8_t max = 0;
    uint8_t num = 0;
    MESSAGE(U30702, max, num)
};

/// Asks for the countdown.
struct P30703 {
    MESSAGE(P30703)
};

/// When the countdown ends, in server seconds.
struct U30704 {
    uint32_t time = 0;
    MESSAGE(U30704, time)
};

}  // namespace proto
