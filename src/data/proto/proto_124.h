// Messages 12400 to 12499: the VIP levels' gifts.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks which VIP levels' gifts the role has claimed.
struct P12400 {
    MESSAGE(P12400)
};

struct U12401 {
    static constexpr int8_t kClaimed = 1;

    struct Level {
        int8_t lev = 0;
        int8_t status = 0;  ///< `kClaimed` once its gift is claimed; anything else, not yet.
        FIELDS(lev, status)
    };

    /// The levels that it names; others keep what they were told last.
    std::vector<Level> list;
    MESSAGE(U12401, list)
};

/// Claims the gift of a VIP level.
struct P12402 {
    int8_t lev = 0;
    MESSAGE(P12402, lev)
};

/// The claim's outcome; the claimed level itself comes as a `U12401` before it.
struct U12403 {
    static constexpr int8_t kDone = 1;

    int8_t res = 0;
    MESSAGE(U12403, res)
};

}  // namespace proto
