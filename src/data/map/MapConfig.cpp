/*
 * Packs and unpacks cell codes, builds blocked maps and looks after the link tables. A record
 * starts in blank, which sizes the grid and the tile columns. addLink then updates findWayInfo and
 * blockInfo together, so that they agree on the neighbours; it reads the block ids from the grid,
 * which must be numbered by then.
 */
#include "data/map/MapConfig.h"

namespace config {

namespace {

constexpr CellCode kAreaLimit = 100;

int divideRoundingUp(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

}  // namespace

// WALK and MASK with block 101 go 11, 1112, 1112101. Three areas fit into the 32 bits; four would
// need eleven digits.
CellCode makeCellCode(std::span<const MapAreaType> areas, int block) {
    CellCode groups = 0;
    for (const MapAreaType area : areas) groups = groups * kAreaLimit + static_cast<CellCode>(area);
    return groups * kBlockLimit + static_cast<CellCode>(block);
}

bool hasAreaType(CellCode code, MapAreaType type) {
    const auto wanted = static_cast<CellCode>(type);
    // Finds a bare type without block digits, such as the 11 in the row above the map, and NO_WALK
    // in a code of 0.
    if (code == wanted) return true;
    for (CellCode groups = code / kBlockLimit; groups > 1; groups /= kAreaLimit) {
        if (groups % kAreaLimit == wanted) return true;
    }
    return false;
}

MapConfig MapConfig::blank(int mapId, int columns, int rows) {
    MapConfig map{.blockCel = divideRoundingUp(columns, kBlockColumns),
                  .blockRow = divideRoundingUp(rows, kBlockRows),
                  .gzMaxX = columns,
                  .gzMaxY = rows,
                  .height = rows * kGridSize,
                  .mapId = mapId,
                  .width = columns * kGridSize};
    map.gridInfo.assign(static_cast<size_t>(columns * rows), 0);
    map.gridInfo.insert(map.gridInfo.end(), static_cast<size_t>(columns), static_cast<CellCode>(MapAreaType::WALK));
    // Indexing creates an empty set for the column, which the grid file reader expects to find.
    for (int column = 0; column < divideRoundingUp(map.width, MapTileSize); ++column) map.voidMapTileInfo[column];
    return map;
}

bool MapConfig::hasCode(GridPos cell) const {
    const bool inTable = cell.x >= 1 && cell.x <= gzMaxX && cell.y >= 1 && cell.y <= gzMaxY + 1;
    // indexOf also serves the row above the map, as its cells directly follow the last row.
    return inTable && gridInfo[indexOf(cell)] != 0;
}

// The span points into findWayInfo, so adding a link between the same blocks can invalidate it.
std::span<const FindWayLink> MapConfig::linksBetween(int block, int otherBlock) const {
    const auto found = findWayInfo.find(linkKey(block, otherBlock));
    if (found == findWayInfo.end()) return {};
    return found->second;
}

void MapConfig::addLink(LinkType type, engine::Vec2 from, engine::Vec2 to) {
    const int fromBlock = blockAt(GridPos::ofPixel(from));
    const int toBlock = blockAt(GridPos::ofPixel(to));
    // The ends are swapped when needed, so that the first lies in the block with the smaller id,
    // as the key has it.
    findWayInfo[linkKey(fromBlock, toBlock)].push_back(fromBlock < toBlock ? FindWayLink{type, from, to}
                                                                           : FindWayLink{type, to, from});

    const auto addNeighbour = [this](int block, int neighbour) {
        std::vector<int>& neighbours = blockInfo[block];
        if (std::ranges::find(neighbours, neighbour) == neighbours.end()) neighbours.push_back(neighbour);
    };
    addNeighbour(fromBlock, toBlock);
    addNeighbour(toBlock, fromBlock);
}

bool MapConfig::isVoidTile(int row, int column) const {
    const auto found = voidMapTileInfo.find(column);
    return found != voidMapTileInfo.end() && found->second.contains(row);
}

}  // namespace config
