// Messages 21100 to 21199: finding back the rewards of missed daily activities.
#pragma once

#include <vector>

#include "data/wire/Message.h"

namespace proto {

/// Asks for the groups that can be found back now.
struct P21100 {
    MESSAGE(P21100)
};

/// What can be found back now; empty when nothing can.
struct U21101 {
    struct Gain {
        uint32_t base_id = 0;
        uint8_t bind = 0;
        uint53 quantity;
        FIELDS(base_id, bind, quantity)
    };
    struct Entry {
        uint32_t group = 0;           ///< The activity group, a key of the find-back table.
        uint32_t gold = 0;            ///< The price of finding it back for gold.
        std::vector<Gain> item_gold;  ///< What the gold find-back gives.
        std::vector<Gain> item;       ///< What the free find-back gives.
        FIELDS(group, gold, item_gold, item)
    };

    std::vector<Entry> list;
    MESSAGE(U21101, list)
};

/// Finds back one group for gold.
struct P21102 {
    uint32_t group = 0;
    MESSAGE(P21102, group)
};

/// Finds back one group for free.
struct P21103 {
    uint32_t group = 0;
    MESSAGE(P21103, group)
};

/// Finds back every listed group for gold.
struct P21104 {
    MESSAGE(P21104)
};

/// Finds back every listed group for free.
struct P21105 {
    MESSAGE(P21105)
};

}  // namespace proto
