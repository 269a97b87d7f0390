// Distances, and conversions between map pixels and the cells of the walk grid.
#pragma once

#include "engine/base/Geometry.h"
#include "util/AnimDir.h"

namespace util {

/// The side of a walk-grid cell in pixels.
inline constexpr int kGridSize = 40;

/// A cell of the walk grid; cells count from 1.
struct GridPos {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const GridPos&) const = default;
    /// The cell's numbers as a point, for distances that are counted in cells.
    constexpr engine::Vec2 toVec2() const { return {x, y}; }
};

namespace MathUtil {

float mathDistance(engine::Vec2 a, engine::Vec2 b);
/// The squared distance.
float mathCost(engine::Vec2 a, engine::Vec2 b);
float manhattan(engine::Vec2 a, engine::Vec2 b);
/// How far `target` feels to someone at `viewer`: height counts more than width, and what is behind more than both.
float mathDistance3(engine::Vec2 target, engine::Vec2 viewer, AnimDir facing);
/// The direction from `from` to `to`, in radians.
float getAngleByPos(engine::Vec2 from, engine::Vec2 to);

/// Whether the points are at most one cell's side apart.
bool distanceInGrid(engine::Vec2 a, engine::Vec2 b);
bool isSameGrid(engine::Vec2 a, engine::Vec2 b);

GridPos changeToGridPos(engine::Vec2 pixel);
/// The centre of a cell.
engine::Vec2 changeToPixelPos(GridPos cell);
/// For a position between cells: x snaps to the centre of a cell, y only to a whole pixel.
engine::Vec2 changeToPixelPos(double gx, double gy);

}  // namespace MathUtil
}  // namespace util
