// A map's grid record: which cells can be walked, their areas and blocks, the links between the blocks, and the picture
// tiles that do not exist. `quillet-content` writes one grid file for each map recipe.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/map/GridPos.h"

namespace config {

inline constexpr int MapTileSize = 256;  ///< The edge of a ground tile, in pixels.
inline constexpr int kBottomTileSize = 512;

/// No block reaches over the edge of a block rectangle, which is one screen.
inline constexpr int kBlockColumns = 32;
inline constexpr int kBlockRows = 18;
inline constexpr int kFirstBlock = 101;
inline constexpr int kBlockLimit = 1000;  ///< Block ids take the last three digits of cell codes and link keys.

enum class MapAreaType { NO_WALK = 0, WALK = 11, MASK = 12, SAFE = 13, SWIM = 14, MONSTER = 15 };

/// 0 for a blocked cell, else two digits for each of its area types followed by the three of its block: 1112101.
using CellCode = uint32_t;

CellCode makeCellCode(std::span<const MapAreaType> areas, int block);
bool hasAreaType(CellCode code, MapAreaType type);
constexpr int blockOf(CellCode code) {
    return static_cast<int>(code % kBlockLimit);
}

enum class LinkType { Walk = 1, Hops = 2, Fly = 3, ThroughPoints = 4 };

/// A crossing between two blocks, usable in both directions. Its ends are the pixels at the centres of cells.
struct FindWayLink {
    LinkType type = LinkType::Walk;
    engine::Vec2 first;  ///< The end in the block with the smaller id.
    engine::Vec2 second;

    bool operator==(const FindWayLink&) const = default;
};

constexpr int linkKey(int block, int otherBlock) {
    return std::min(block, otherBlock) * kBlockLimit + std::max(block, otherBlock);
}

struct MapConfig {
    int blockCel = 0;
    int blockRow = 0;
    int gzMaxX = 0;
    int gzMaxY = 0;
    int height = 0;
    int mapId = 0;
    int version = 0;
    int width = 0;
    /// Row after row from y = 1, with one more row above the map.
    std::vector<CellCode> gridInfo;
    std::map<int, std::vector<FindWayLink>> findWayInfo;  ///< By `linkKey`.
    std::map<int, std::vector<int>> blockInfo;     ///< The neighbours of each block, in the order routes try them.
    std::map<int, std::set<int>> voidMapTileInfo;  ///< For each column of ground tiles, the rows with no picture.

    /// A map of this many cells, all blocked.
    static MapConfig blank(int mapId, int columns, int rows);
    /// The content path of a map's grid file.
    static std::string pathOf(int mapId);
    /// Reads a map's grid file. Throws, naming the file and the reason, when it is absent, cut short or inconsistent.
    static MapConfig load(int mapId);
    static MapConfig parse(std::string_view text, std::string_view fileName);
    std::string serialize() const;

    bool operator==(const MapConfig&) const = default;

    bool contains(GridPos cell) const { return cell.x >= 1 && cell.x <= gzMaxX && cell.y >= 1 && cell.y <= gzMaxY; }
    /// The place in `gridInfo` of a cell that the map contains.
    size_t indexOf(GridPos cell) const { return static_cast<size_t>((cell.y - 1) * gzMaxX + cell.x - 1); }
    /// 0 outside the map.
    CellCode codeAt(GridPos cell) const { return contains(cell) ? gridInfo[indexOf(cell)] : 0; }
    bool isWalkable(GridPos cell) const { return codeAt(cell) != 0; }
    int blockAt(GridPos cell) const { return blockOf(codeAt(cell)); }
    /// Whether `gridInfo` holds a code other than 0 for the cell; unlike `isWalkable` this sees the row above the map.
    bool hasCode(GridPos cell) const;

    std::span<const FindWayLink> linksBetween(int block, int otherBlock) const;
    /// Joins the blocks under two pixels and makes them neighbours; a link inside one block makes it its own neighbour.
    void addLink(LinkType type, engine::Vec2 from, engine::Vec2 to);

    bool isVoidTile(int row, int column) const;
};

}  // namespace config
