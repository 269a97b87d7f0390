// Messages 30300 to 30399: the god of wealth.
#pragma once

#include <vector>

#include "data/wire/Message.h"

namespace proto {

/// Enters (1) or leaves (2) the god of wealth's scene.
struct P30301 {
    static constexpr uint8_t kEnter = 1;
    static constexpr uint8_t kLeave = 2;

    uint8_t type = 0;
    MESSAGE(P30301, type)
};

/// What the god of wealth's event brought.
struct U30309 {
    struct Gain {
        uint32_t id = 0;  ///< The item's base id.
        uint8_t bind = 0;
        uint32_t num = 0;
        FIELDS(id, bind, num)
    };

    std::vector<Gain> list;
    MESSAGE(U30309, list)
};

}  // namespace proto
