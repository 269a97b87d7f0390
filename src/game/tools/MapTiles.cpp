/*
 * Lists the map tiles that cover a view, pairing each image path with a place in the view.
 */
#include "game/tools/MapTiles.h"

#include "game/scene/map/MapVo.h"
#include "sys/PathDefine.h"

namespace util::Tools {

std::vector<TargetTile> getTargetPosMap(int mapId, engine::Vec2 position, engine::Size view) {
    const auto [first, last] = game::MapVo::create(mapId).getLimitArea(game::TilePos::ofPixel(position), view);
    std::vector<TargetTile> tiles;
    for (int col = first.col; col <= last.col; ++col) {
        for (int row = first.row; row <= last.row; ++row) {
            // The path takes the map's own indices, the place is relative: with first.row 4, map
            // row 6 gets row 2.
            tiles.push_back({sys::PathDefine::getMapTilePath(mapId, row, col), row - first.row, col - first.col});
        }
    }
    return tiles;
}

}  // namespace util::Tools
