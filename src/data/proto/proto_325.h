// Messages 32500 to 32599: the cross-server ladder.
#pragma once

#include <vector>

#include "data/proto/proto_160.h"
#include "data/wire/Message.h"

namespace proto {

/// Leaves the ladder fight.
struct P32507 {
    MESSAGE(P32507)
};

/// How a ladder fight ended.
struct U32513 {
    static constexpr uint8_t kWon = 1;
    static constexpr uint8_t kGained = 1;

    uint8_t res = 0;    ///< `kWon`, else lost.
    uint8_t state = 0;  ///< `kGained` points, else lost them.
    uint32_t jifen = 0;
    std::vector<ItemEntry> gain_list;
    MESSAGE(U32513, res, state, jifen, gain_list)
};

}  // namespace proto
