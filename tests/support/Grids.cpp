/*
 * Builds small maps from a rule or a picture, and gives a plain search to compare path finding
 * with. The picture form only translates cells into characters and leaves the rest to the other
 * `makeGrid`.
 */
#include "support/Grids.h"

#include "data/map/Blocks.h"

namespace support {

using config::GridPos;
using config::MapConfig;

MapConfig makeGrid(int columns, int rows, const std::function<bool(GridPos)>& isWalkable, int mapId) {
    MapConfig map = MapConfig::blank(mapId, columns, rows);
    const config::CellCode plain = config::makeCellCode(std::array{config::MapAreaType::WALK}, 0);
    for (int y = 1; y <= rows; ++y) {
        for (int x = 1; x <= columns; ++x) map.gridInfo[map.indexOf({x, y})] = isWalkable({x, y}) ? plain : 0;
    }
    // Comes after the loop because the blocks are made from the filled cells.
    config::divideIntoBlocks(map);
    return map;
}

MapConfig makeGrid(const std::vector<std::string>& picture) {
    return makeGrid(static_cast<int>(picture.front().size()), static_cast<int>(picture.size()), [&](GridPos cell) {
        // Cells count from 1 and y grows upwards: in a picture of three rows, y = 1 reads row 2,
        // the bottom one.
        return picture.at(picture.size() - static_cast<size_t>(cell.y)).at(static_cast<size_t>(cell.x - 1)) != '#';
    });
}

std::vector<bool> floodFill(const MapConfig& map, GridPos start) {
    std::vector<bool> reached(map.gridInfo.size());
    std::vector<GridPos> pending{start};
    while (!pending.empty()) {
        const GridPos cell = pending.back();
        pending.pop_back();
        // A cell may be pending several times; the mark lets it spread only once.
        if (!map.isWalkable(cell) || reached[map.indexOf(cell)]) continue;
        reached[map.indexOf(cell)] = true;
        for (const GridPos step : {GridPos{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) pending.push_back(cell + step);
    }
    return reached;
}

}  // namespace support
