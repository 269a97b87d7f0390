/*
 * Recycles tiles first in, first out; freeTile resets each before storing it, so getTile hands out
 * only idle ones.
 */
#include "game/scene/map/MapTilePool.h"

namespace game {

MapTile& MapTilePool::getTile(engine::Node& layer) {
    if (_idle.empty()) return layer.add<MapTile>();
    engine::Node& tile = layer.addChild(std::move(_idle.front()));
    _idle.pop_front();
    return engine::checkedCast<MapTile>(tile);
}

void MapTilePool::freeTile(MapTile& tile) {
    tile.reset();
    _idle.push_back(tile.detach());
}

}  // namespace game
