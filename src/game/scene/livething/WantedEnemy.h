// What an enemy search is narrowed to, for those that ask for one without the figure registry's header.
#pragma once

#include "data/fields/Int64.h"

namespace game {

/// By default, nothing: any enemy will do.
struct WantedEnemy {
    int baseId = 0;  ///< Monsters of this row.
    Int64 rid;       ///< The figure with this server id.
};

}  // namespace game
