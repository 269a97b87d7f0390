// The trail that the player's own figure leaves behind a dash or a flight.
#pragma once

#include "engine/base/Geometry.h"

namespace game {

class LivethingObj;

/// Lays the afterimages of a preset from `start` over `distance` pixels towards `radians`. Nothing for anyone but the
/// player, or for a preset without a row.
void createShadow(LivethingObj& figure, int preset, engine::Vec2 start, float radians, float distance);

}  // namespace game
