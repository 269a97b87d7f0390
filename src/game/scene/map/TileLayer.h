// A layer of the map node that holds just the tiles of one range, and swaps them through the pool as the range moves.
#pragma once

#include <map>

#include "game/scene/map/MapTilePool.h"

namespace game {

class TileLayer final : public engine::Node {
public:
    using Tiles = std::map<TilePos, engine::Handle<MapTile>>;

    TileLayer(MapTile::Kind kind, MapTilePool& pool) : _kind(kind), _pool(pool) {}

    /// Frees the tiles outside `range` and sets up those that are new to it, column by column from the lowest row.
    void show(int mapId, TileRange range);
    void cleanTile();

    const Tiles& getTiles() const { return _tileDic; }

private:
    MapTile::Kind _kind;
    MapTilePool& _pool;
    Tiles _tileDic;
};

}  // namespace game
