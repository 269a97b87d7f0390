// Messages 30600 to 30699: the privilege card.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks for the card's state.
struct P30600 {
    MESSAGE(P30600)
};

/// The card's state, after the asking, an activation, a claim or a new day.
struct U30601 {
    static constexpr uint8_t kActive = 1;

    uint8_t state = 0;  ///< `kActive`, or 0 for a card not yet bought.
    uint8_t gift = 0;   ///< 0 while today's gift waits; anything else once it is claimed.
    MESSAGE(U30601, state, gift)
};

/// Buys the card.
struct P30602 {
    MESSAGE(P30602)
};

/// Claims today's gift.
struct P30603 {
    MESSAGE(P30603)
};

}  // namespace proto
