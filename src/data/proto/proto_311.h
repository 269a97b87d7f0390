// Messages 31100 to 31199: the treasure hunt.
#pragma once

#include <vector>

#include "data/proto/proto_160.h"
#include "data/wire/Message.h"

namespace proto {

/// Draws from a treasure group once (1) or ten times (2).
struct P31102 {
    static constexpr uint8_t kOnce = 1;
    static constexpr uint8_t kTen = 2;

    uint8_t group = 0;
    uint8_t type = 0;
    MESSAGE(P31102, group, type)
};

/// What a draw brought, and the points that it earned.
struct U31103 {
    std::vector<ItemEntry> list;
    uint32_t jifen = 0;
    MESSAGE(U31103, list, jifen)
};

}  // namespace proto
