// The ladder's rankings on the server: the made-up contenders that stand on them beside the roles of the server.
#pragma once

#include <cstdint>

#include "data/fields/Int64.h"

namespace config {
struct LadderBox;
}

namespace devserver {

/// A made-up player's ladder score in a season, the same wherever it is asked: the boards and the opponents agree.
uint32_t madeUpLadderScore(Int64 rid, uint32_t season);
/// The zone, 1 or 2, in which a made-up player stands on the ladder.
uint8_t madeUpLadderZone(Int64 rid);
/// The daily box of a zone for the grade that a ladder score reaches; none where the zone has no box for it.
const config::LadderBox* dailyLadderBox(uint8_t zone, int64_t score);

}  // namespace devserver
