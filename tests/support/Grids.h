// Walk grids made up for tests and benchmarks.
#pragma once

#include <functional>

#include "data/map/MapConfig.h"

namespace support {

/// A grid divided into blocks and linked, as the content tool would write it.
config::MapConfig makeGrid(int columns, int rows, const std::function<bool(config::GridPos)>& isWalkable,
                           int mapId = 1);

/// From a picture, top row first, in which '#' is blocked.
config::MapConfig makeGrid(const std::vector<std::string>& picture);

/// A flood fill by straight steps: for each cell, by `indexOf`, whether it can be reached from `start`.
std::vector<bool> floodFill(const config::MapConfig& map, config::GridPos start);

}  // namespace support
