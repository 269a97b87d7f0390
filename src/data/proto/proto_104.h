// Messages 10400 to 10499: the player's own buffs.
#pragma once

#include "data/proto/proto_130.h"

namespace proto {

/// All of them, in place of those known.
struct U10400 {
    std::vector<BuffInfo> buffs;
    MESSAGE(U10400, buffs)
};

/// One is added.
struct U10401 {
    Int64 caster;
    uint32_t base_id = 0;
    uint16_t lev = 0;
    uint32_t end_time = 0;  ///< Server time.
    std::vector<Attr32> effect_show;
    MESSAGE(U10401, caster, base_id, lev, end_time, effect_show)
};

/// One has changed.
struct U10402 {
    uint32_t base_id = 0;
    uint32_t end_time = 0;
    std::vector<Attr32> effect_show;
    MESSAGE(U10402, base_id, end_time, effect_show)
};

/// One is taken off.
struct U10403 {
    uint32_t base_id = 0;
    Int64 caster;
    MESSAGE(U10403, base_id, caster)
};

/// Asks for the list.
struct P10404 {
    MESSAGE(P10404)
};

}  // namespace proto
