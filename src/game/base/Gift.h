// What the bag tells the gift panels.
#pragma once

#include "data/cfg/Records.h"

namespace game {

/// A stack of gifts in the bag.
struct Gift {
    uint32_t id = 0;
    int64_t base_id = 0;
    int64_t quantity = 0;
    /// The player's own tap asked for it (a use in an item's tip or a prompt): its offer shows over any window.
    bool asked = false;
};

struct OpenedGift {
    int64_t gid = 0;  ///< The gift's base id.
    config::Gains items;
};

/// The `type` of a gift's item row.
enum class GiftType { Fixed = 0, Costly = 1, Random = 2, ChooseOne = 3 };

}  // namespace game
