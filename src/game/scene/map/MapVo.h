// The dimensions of one map, and the arithmetic of its ground tiles.
#pragma once

#include "engine/base/Geometry.h"

namespace game {

/// Tiles count from 0 at the bottom-left corner.
struct TilePos {
    int col = 0;
    int row = 0;

    /// The ground tile under a map pixel.
    static TilePos ofPixel(engine::Vec2 pixel);

    auto operator<=>(const TilePos&) const = default;
};

/// Both corners are part of it; it is empty when `first` lies beyond `last`.
struct TileRange {
    TilePos first;
    TilePos last;

    bool contains(TilePos tile) const {
        return tile.col >= first.col && tile.col <= last.col && tile.row >= first.row && tile.row <= last.row;
    }
};

struct MapVo {
    int id = 0;
    engine::Size size;
    int bottomId = 0;  ///< 0 for a map without a backdrop.
    engine::Size bottomSize;
    TileRange tiles;  ///< Those that hold part of the scene's area.

    /// Throws when the map has no row or no grid file.
    static MapVo create(int mapId);

    /// The tiles that cover a view of this size wherever its centre lies within the tile `center`.
    TileRange getLimitArea(TilePos center, engine::Size view = engine::kDesignSize) const;
};

}  // namespace game
