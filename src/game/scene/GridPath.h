// Paths over a walk grid: the straight-line test, and the smoothing that both grid finders share.
#pragma once

#include <optional>
#include <vector>

#include "data/map/MapConfig.h"

namespace game {

using config::GridPos;

/// A place on the walk grid, in cells. Points of straight lines and smoothed paths lie between cells on one axis.
struct GridPoint {
    double x = 0;
    double y = 0;

    constexpr GridPoint(double gx, double gy) : x(gx), y(gy) {}
    constexpr GridPoint(GridPos cell) : x(cell.x), y(cell.y) {}

    constexpr bool operator==(const GridPoint&) const = default;
};

using GridPath = std::vector<GridPoint>;

/// How the finders step and what they return. The jump point finder always steps in eight directions.
enum class FindWayMode {
    SmoothFourWay = 1,   ///< A*: smoothed. Jump points: the turning points.
    SmoothEightWay = 2,  ///< Both: smoothed.
    RawEightWay = 3,     ///< A*: every cell. Jump points: the turning points.
    EveryCell = 4,       ///< A*: every cell, in four directions. Jump points: every cell.
};

/// Whether both ends, and the cell under each step between them, can be walked. Steps round down, so the answer may
/// depend on the direction.
bool isLineClear(const config::MapConfig& map, GridPos from, GridPos to);

/// Appends `from` and the steps towards `to`, without `to` itself.
void drawStraight(GridPos from, GridPos to, GridPath& path);

/// Drops the corners that a straight line can cut, and redraws the rest step by step. Ends one step before the target.
GridPath optimizePath(const config::MapConfig& map, std::vector<GridPos> corners);

}  // namespace game
