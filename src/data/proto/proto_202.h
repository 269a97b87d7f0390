// Messages 20200 to 20299: the totems, which are raised level by level and one of which is worn.
#pragma once

#include <vector>

#include "data/wire/Message.h"

namespace proto {

/// Asks for the totem list.
struct P20200 {
    MESSAGE(P20200)
};

/// A lit totem.
struct TotemEntry {
    uint16_t skin_id = 0;
    uint16_t lev = 0;
    FIELDS(skin_id, lev)

    bool operator==(const TotemEntry&) const = default;
};

/// Every lit totem: the answer to each totem request.
struct U20201 {
    std::vector<TotemEntry> list;
    MESSAGE(U20201, list)
};

/// Raises a totem one level.
struct P20202 {
    uint16_t skin_id = 0;
    MESSAGE(P20202, skin_id)
};

/// Wears a totem.
struct P20203 {
    uint16_t skin_id = 0;
    MESSAGE(P20203, skin_id)
};

}  // namespace proto
