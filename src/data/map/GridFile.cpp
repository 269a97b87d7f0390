// The grid file: a `MapConfig` as JSON, one grid row or table entry a line.
#include <fmt/ranges.h>

#include "data/map/MapConfig.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace config {

using engine::fail;
using engine::Json;

namespace {

// Keeps the int arithmetic in blank far from overflow: at most 1024 x 1025 cells and 40960 pixels
// a side.
constexpr int kMostCellsAcross = 1024;

// Shared by serialize, which writes the fields in this order, and readHeader, which checks each of
// them.
constexpr std::pair<std::string_view, int MapConfig::*> kHeaderFields[] = {
    {"blockCel", &MapConfig::blockCel}, {"blockRow", &MapConfig::blockRow}, {"gzMaxX", &MapConfig::gzMaxX},
    {"gzMaxY", &MapConfig::gzMaxY},     {"height", &MapConfig::height},     {"mapId", &MapConfig::mapId},
    {"version", &MapConfig::version},   {"width", &MapConfig::width}};

int readKey(const std::string& key) {
    const auto number = engine::parseNumber<int>(key);
    if (!number) fail("the key \"{}\" is not a number", key);
    return *number;
}

// Takes the map id, version and cell counts from the file and lets blank work out the rest. The
// derived fields in the file must then agree: 100 x 50 cells need a width of 4000, a height of
// 2000, a blockCel of 4 and a blockRow of 3.
MapConfig readHeader(const Json& file) {
    const int columns = file.at("gzMaxX").asInt();
    const int rows = file.at("gzMaxY").asInt();
    if (std::min(columns, rows) < 1 || std::max(columns, rows) > kMostCellsAcross) {
        fail("a grid of {} x {} cells is out of range", columns, rows);
    }
    MapConfig map = MapConfig::blank(file.at("mapId").asInt(), columns, rows);
    map.version = file.at("version").asInt();
    for (const auto& [name, field] : kHeaderFields) {
        const int value = file.at(name).asInt();
        if (value != map.*field) fail("{} is {}, but {} x {} cells make it {}", name, value, columns, rows, map.*field);
    }
    return map;
}

void readGrid(const Json::Array& rows, MapConfig& map) {
    // The extra row is the one above the map.
    if (std::ssize(rows) != map.gzMaxY + 1) fail("gridInfo has {} rows, not {}", rows.size(), map.gzMaxY + 1);
    // blank has already filled the grid, and the cells below are appended.
    map.gridInfo.clear();
    for (int y = 1; const Json& row : rows) {
        const Json::Array& cells = row.asArray();
        if (std::ssize(cells) != map.gzMaxX) fail("row {} has {} cells, not {}", y, cells.size(), map.gzMaxX);
        for (const Json& cell : cells) {
            // Read wider than a cell code, so that a number beyond 32 bits is refused and not cut
            // down to a valid-looking code.
            const int64_t code = cell.asInt64();
            // The row above the map is exempt, as blank gives it the bare area code 11, which has
            // no block digits. Inside the map 1112101 passes with block 101, while 1112000 is
            // refused.
            const bool needsBlock = code != 0 && y <= map.gzMaxY;
            if (code < 0 || code > UINT32_MAX || (needsBlock && code % kBlockLimit < kFirstBlock)) {
                fail("row {} holds the bad cell code {}", y, code);
            }
            map.gridInfo.push_back(static_cast<CellCode>(code));
        }
        ++y;
    }
}

// Reads [type,[x,y],[x,y]]. The key says where the ends must lie: under 101102 the first is in
// block 101 and the second in 102. The grid has to be read before this, since the ends are checked
// against it.
FindWayLink readLink(const Json& link, int key, const MapConfig& map) {
    const int type = link.at(0).asInt();
    if (type < static_cast<int>(LinkType::Walk) || type > static_cast<int>(LinkType::ThroughPoints)) {
        fail("a link of {} has the unknown type {}", key, type);
    }
    const auto readEnd = [&](const Json& end, int block) {
        const engine::Vec2 point{end.at(0).asInt(), end.at(1).asInt()};
        const GridPos cell = GridPos::ofPixel(point);
        // Blocked cells have block 0, so without the walkable test a key such as 101, whose first
        // block is 0, would match them. The centre of column 3 is pixel 100; 101 lies in the same
        // cell but is refused.
        if (!map.isWalkable(cell) || map.blockAt(cell) != block || cell.center() != point) {
            fail("a link of {} ends at {}, {}, which is no cell centre of block {}", key, point.x, point.y, block);
        }
        return point;
    };
    return {static_cast<LinkType>(type), readEnd(link.at(1), key / kBlockLimit),
            readEnd(link.at(2), key % kBlockLimit)};
}

// The two tables state one relation in two ways: blockInfo lists a pair under both blocks,
// findWayInfo once under its key. Each key is therefore entered in both directions before the sets
// are compared. A link inside block 101 gives the pair 101, 101, which blockInfo must list too.
void checkNeighbours(const MapConfig& map) {
    std::set<std::pair<int, int>> listed;
    for (const auto& [block, neighbours] : map.blockInfo) {
        for (const int neighbour : neighbours) listed.emplace(block, neighbour);
    }
    std::set<std::pair<int, int>> linked;
    for (const auto& [key, links] : map.findWayInfo) {
        // linkKey puts the smaller id first, so linksBetween would never find links stored under
        // 102101.
        if (key / kBlockLimit > key % kBlockLimit) fail("the link key {} names the larger block first", key);
        linked.emplace(key / kBlockLimit, key % kBlockLimit);
        linked.emplace(key % kBlockLimit, key / kBlockLimit);
    }
    if (listed != linked) fail("blockInfo and findWayInfo disagree on which blocks are neighbours");
}

// The order matters: the header sizes the map, the grid supplies the blocks that readLink checks,
// and checkNeighbours needs both link tables complete.
MapConfig read(const Json& file) {
    MapConfig map = readHeader(file);
    readGrid(file.at("gridInfo").asArray(), map);
    for (const auto& [name, links] : file.at("findWayInfo").asObject()) {
        const int key = readKey(name);
        // The entry is made inside the loop, so a key with an empty list leaves none and does not
        // count as a link.
        for (const Json& link : links.asArray()) map.findWayInfo[key].push_back(readLink(link, key, map));
    }
    for (const auto& [block, neighbours] : file.at("blockInfo").asObject()) {
        for (const Json& neighbour : neighbours.asArray()) map.blockInfo[readKey(block)].push_back(neighbour.asInt());
    }
    checkNeighbours(map);
    for (const auto& [column, rows] : file.at("voidMapTileInfo").asObject()) {
        // blank has made an entry for each tile column of the map, so a column not found here lies
        // outside it: a width of 4000 has columns 0 to 15.
        const auto entry = map.voidMapTileInfo.find(readKey(column));
        if (entry == map.voidMapTileInfo.end()) fail("the map has no tile column {}", column);
        for (const Json& row : rows.asArray()) entry->second.insert(row.asInt());
    }
    return map;
}

// Gives one line for each key, or {} for an empty table. The values must be printable by fmt,
// which is why serialize turns links into text first.
template <class Table>
std::string writeTable(const Table& table) {
    std::vector<std::string> lines;
    for (const auto& [key, values] : table) lines.push_back(fmt::format("\n\"{}\":[{}]", key, fmt::join(values, ",")));
    return fmt::format("{{{}}}", fmt::join(lines, ","));
}

}  // namespace

std::string MapConfig::pathOf(int mapId) {
    return fmt::format("res/data/map/Map{}.json", mapId);
}

MapConfig MapConfig::load(int mapId) {
    const std::string path = pathOf(mapId);
    const auto text = engine::Files::instance->read(path);
    if (!text) fail("{}: there is no such grid file", path);
    MapConfig map = parse(*text, path);
    // A file can be consistent in itself and still belong to another map; parse cannot tell, as it
    // does not know which one was asked for.
    if (map.mapId != mapId) fail("{}: it holds map {}", path, map.mapId);
    return map;
}

MapConfig MapConfig::parse(std::string_view text, std::string_view fileName) {
    const Json file = Json::parse(text, fileName);
    try {
        // The errors raised while reading say what is wrong but not where, so the file name is put
        // before them here.
        return read(file);
    } catch (const engine::Error& error) {
        fail("{}: {}", fileName, error.what());
    }
}

std::string MapConfig::serialize() const {
    std::string text = "{";
    for (const auto& [name, field] : kHeaderFields) text += fmt::format("\"{}\":{},", name, this->*field);

    std::vector<std::string> rows;
    // The grid must consist of whole rows of gzMaxX cells, or the step would jump past the end.
    for (auto row = gridInfo.begin(); row != gridInfo.end(); row += gzMaxX) {
        rows.push_back(fmt::format("\n[{}]", fmt::join(row, row + gzMaxX, ",")));
    }
    std::map<int, std::vector<std::string>> links;
    for (const auto& [key, list] : findWayInfo) {
        for (const auto& [type, first, second] : list) {
            links[key].push_back(
                fmt::format("[{},[{},{}],[{},{}]]", static_cast<int>(type), first.x, first.y, second.x, second.y));
        }
    }
    return text +
           fmt::format("\n\"gridInfo\":[{}],\n\"findWayInfo\":{},\n\"blockInfo\":{},\n\"voidMapTileInfo\":{}}}\n",
                       fmt::join(rows, ","), writeTable(links), writeTable(blockInfo), writeTable(voidMapTileInfo));
}

}  // namespace config
