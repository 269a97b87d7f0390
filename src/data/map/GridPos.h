// A cell of a map's 40-pixel walk grid. Cells count from 1; cell (1, 1) lies at the map's bottom-left corner.
#pragma once

#include "engine/base/Geometry.h"

namespace config {

inline constexpr int kGridSize = 40;  ///< The side of a cell in pixels.

struct GridPos {
    int x = 0;
    int y = 0;

    /// The cell that holds a map pixel. Pixels at 0 or below, and absurd ones, give a cell outside every map.
    static GridPos ofPixel(engine::Vec2 pixel);

    /// The map pixel in the middle of the cell.
    constexpr engine::Vec2 center() const { return {(x - 0.5) * kGridSize, (y - 0.5) * kGridSize}; }
    /// The cell's numbers as a point, for distances that are counted in cells.
    constexpr engine::Vec2 toVec2() const { return {x, y}; }

    constexpr bool operator==(const GridPos&) const = default;
    constexpr GridPos operator+(GridPos other) const { return {x + other.x, y + other.y}; }
    constexpr GridPos operator-(GridPos other) const { return {x - other.x, y - other.y}; }
};

inline constexpr GridPos kStraightSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace config
