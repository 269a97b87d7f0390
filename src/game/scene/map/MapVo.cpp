/*
 * Turns map pixels into tile numbers and clips tile ranges to a map. create fixes the tiles that
 * the scene's area touches, and getLimitArea cuts the surroundings of a centre tile down to them.
 */
#include "game/scene/map/MapVo.h"

#include "game/scene/map/MapCtl.h"

namespace game {

using config::MapTileSize;

namespace {

int tilesToCover(float pixels) {
    return static_cast<int>(std::ceil(pixels / MapTileSize));
}

int tileAlong(float pixel) {
    // The camera follows positions that the server gives: whatever they are, the tile must fit an int.
    constexpr float kFarthestTile = 1e6;
    // NaN is caught first because clamp would let it through to the cast. Rounding goes down, so
    // half a tile left of the origin is tile -1, not 0.
    return std::isnan(pixel)
               ? 0
               : static_cast<int>(std::clamp(std::floor(pixel / MapTileSize), -kFarthestTile, kFarthestTile));
}

}  // namespace

TilePos TilePos::ofPixel(engine::Vec2 pixel) {
    return {tileAlong(pixel.x), tileAlong(pixel.y)};
}

MapVo MapVo::create(int mapId) {
    const config::SceneRow& scene = config::MapData.scene.at(mapId);
    const config::MapConfig& grid = MapCtl::instance->getMapConfig(mapId);
    const engine::Rect area = scene.area.value_or(config::Area{0, 0, grid.width, grid.height});
    // The last tile is the rounded-up count less one: an area that ends at 2 tiles ends in tile 1,
    // one that ends at 2.1 in tile 2.
    return {.id = mapId,
            .size = {grid.width, grid.height},
            .bottomId = scene.bid,
            .bottomSize = {scene.bwidth, scene.bheight},
            .tiles = {TilePos::ofPixel(area.origin), {tilesToCover(area.maxX()) - 1, tilesToCover(area.maxY()) - 1}}};
}

TileRange MapVo::getLimitArea(TilePos center, engine::Size view) const {
    const int columns = tilesToCover(view.width / 2);
    const int rows = tilesToCover(view.height / 2);
    return {{std::max(center.col - columns, tiles.first.col), std::max(center.row - rows, tiles.first.row)},
            {std::min(center.col + columns, tiles.last.col), std::min(center.row + rows, tiles.last.row)}};
}

}  // namespace game
