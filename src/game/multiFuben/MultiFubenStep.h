// Which team dungeon the role plays: the one of its rebirth step, the same for the lobby, the controller and the
// dungeon bar.
#pragma once

#include <cstdint>

#include "data/cfg/DungeonMultiData.h"

namespace game::multi_fuben {

/// The row of a role of that level: below the first step it plays the first step's, past the tenth the last; null
/// when the table lacks the row.
const config::DungeonMultiTables::Step* stepRow(int64_t roleLev);
/// The row of the player's role; null before the role has come.
const config::DungeonMultiTables::Step* stepRowOfRole();

}  // namespace game::multi_fuben
