// Messages 30200 to 30299: treasure-map digging.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks where the treasure map leads.
struct P30201 {
    MESSAGE(P30201)
};

/// The spot to dig at.
struct U30202 {
    uint32_t map_id = 0;
    uint32_t x = 0;  ///< Map pixels.
    uint32_t y = 0;
    MESSAGE(U30202, map_id, x, y)
};

/// Digs at the spot.
struct P30203 {
    MESSAGE(P30203)
};

/// What a dig brought up.
struct U30204 {
    static constexpr uint32_t kDug = 1;
    /// In place of a treasure, a monster came out.
    static constexpr uint8_t kMonster = 0;

    uint32_t res = 0;
    uint8_t id = 0;  ///< The treasure's entry in the digging table's `goodsList`, from 1.
    MESSAGE(U30204, res, id)
};

/// How many more treasure boxes of one kind the player may open.
struct U30205 {
    uint32_t mon = 0;  ///< The boxes' monster row.
    uint16_t count = 0;
    MESSAGE(U30205, mon, count)
};

}  // namespace proto
