/*
 * Flood-fills the block rectangles one after another, adding a block id to the code of each cell
 * it reaches, then follows the grid lines between rectangles and adds walk links across them. The
 * cell codes connect the two passes: linkBorder and addLink read the ids from them, so the whole
 * grid must be numbered before the first link is made.
 */
#include "data/map/Blocks.h"

#include "engine/base/Error.h"

namespace config {

namespace {

// In cells. A stretch of 6 gets links at its indexes 1 and 4, one of 7 at 0, 3 and 6.
constexpr int kLinkSpacing = 3;

GridPos rectangleOf(GridPos cell) {
    return {(cell.x - 1) / kBlockColumns, (cell.y - 1) / kBlockRows};
}

bool lacksBlock(const MapConfig& map, GridPos cell) {
    return map.isWalkable(cell) && map.blockAt(cell) == 0;
}

void fillBlock(MapConfig& map, GridPos start, int block) {
    if (block >= kBlockLimit) engine::fail("map {} has too many blocks", map.mapId);
    std::vector<GridPos> pending{start};
    while (!pending.empty()) {
        const GridPos cell = pending.back();
        pending.pop_back();
        // A cell can be pushed several times; once it has its id, lacksBlock drops it. That test
        // also drops cells off the map, which rectangleOf alone would not: x = 0 and x = 1 give
        // the same column.
        if (!lacksBlock(map, cell) || rectangleOf(cell) != rectangleOf(start)) continue;
        map.gridInfo[map.indexOf(cell)] += static_cast<CellCode>(block);
        for (const GridPos step : kStraightSteps) pending.push_back(cell + step);
    }
}

/// Follows one grid line from `cell` and links each stretch of it that has walkable cells on both sides.
void linkBorder(MapConfig& map, GridPos cell, GridPos along, GridPos across) {
    const auto blocksAt = [&](GridPos at) { return std::pair(map.blockAt(at), map.blockAt(at + across)); };
    while (map.contains(cell)) {
        const auto blocks = blocksAt(cell);
        std::vector<GridPos> stretch;
        for (; map.contains(cell) && blocksAt(cell) == blocks; cell = cell + along) stretch.push_back(cell);
        if (blocks.first == 0 || blocks.second == 0) continue;
        // Centred on the stretch, so that walkers keep clear of whatever ends it.
        for (size_t i = (stretch.size() - 1) % kLinkSpacing / 2; i < stretch.size(); i += kLinkSpacing) {
            map.addLink(LinkType::Walk, stretch[i].center(), (stretch[i] + across).center());
        }
    }
}

}  // namespace

void divideIntoBlocks(MapConfig& map) {
    int nextBlock = kFirstBlock;
    for (int left = 1; left <= map.gzMaxX; left += kBlockColumns) {
        for (int bottom = 1; bottom <= map.gzMaxY; bottom += kBlockRows) {
            for (int i = 0; i < kBlockColumns * kBlockRows; ++i) {
                const GridPos cell{left + i / kBlockRows, bottom + i % kBlockRows};
                if (lacksBlock(map, cell)) fillBlock(map, cell, nextBlock++);
            }
        }
    }
    // A line at the map's last column has nothing beyond it: 64 columns give one line, at x = 32.
    for (int x = kBlockColumns; x < map.gzMaxX; x += kBlockColumns) linkBorder(map, {x, 1}, {0, 1}, {1, 0});
    for (int y = kBlockRows; y < map.gzMaxY; y += kBlockRows) linkBorder(map, {1, y}, {1, 0}, {0, 1});
}

}  // namespace config
