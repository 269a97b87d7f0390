/*
 * Keeps _tileDic equal to the range last shown, trading tiles with the shared pool. Tiles that
 * stay in range keep their picture, whatever the map id, so cleanTile must come before a change of
 * map.
 */
#include "game/scene/map/TileLayer.h"

namespace game {

void TileLayer::show(int mapId, TileRange range) {
    // Freeing comes first, so that the tiles given up here can serve the new places below.
    std::erase_if(_tileDic, [&](const Tiles::value_type& entry) {
        if (range.contains(entry.first)) return false;
        _pool.freeTile(*entry.second);
        return true;
    });
    for (int col = range.first.col; col <= range.last.col; ++col) {
        for (int row = range.first.row; row <= range.last.row; ++row) {
            engine::Handle<MapTile>& tile = _tileDic[{col, row}];
            if (!tile) tile = _pool.getTile(*this);
            if (tile->getStatus() == MapTile::Status::Idle) tile->setData(_kind, mapId, {col, row});
        }
    }
}

void TileLayer::cleanTile() {
    for (const auto& [place, tile] : std::exchange(_tileDic, {})) _pool.freeTile(*tile);
}

}  // namespace game
