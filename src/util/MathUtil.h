// Distances, and conversions between map pixels and the cells of the walk grid.
#pragma once

#include "data/map/GridPos.h"
#include "util/AnimDir.h"

namespace util {

using config::GridPos;
using config::kGridSize;

namespace MathUtil {

float mathDistance(engine::Vec2 a, engine::Vec2 b);
/// The squared distance.
float mathCost(engine::Vec2 a, engine::Vec2 b);
float manhattan(engine::Vec2 a, engine::Vec2 b);
/// How far `target` feels to someone at `viewer`: height counts more than width, and what is behind more than both.
float mathDistance3(engine::Vec2 target, engine::Vec2 viewer, AnimDir facing);
/// The direction from `from` to `to`, in radians.
float getAngleByPos(engine::Vec2 from, engine::Vec2 to);
/// The point `distance` away from `from` in the direction of `radians`.
engine::Vec2 along(engine::Vec2 from, float radians, float distance);
/// On whole pixels.
engine::Vec2 floored(engine::Vec2 point);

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
