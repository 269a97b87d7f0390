// Where a dungeon's result screen starts its close count (`CloseCountdown`), so that it closes with the dungeon.
#pragma once

#include <cstdint>

namespace game {

/// The start that follows the dungeon's own count: the seconds to the held count's end, less one, whichever dungeon
/// it was held for, when that leaves at least `closing`; else `fallback`. A count that has run out would never meet
/// the closing value.
int64_t syncedStart(int64_t fallback, int64_t closing = 0);

}  // namespace game
