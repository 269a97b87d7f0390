// The maps that the recipes make, against the tables that place things on them.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "data/cfg/BelongBossData.h"
#include "data/cfg/ExTaskData.h"
#include "data/cfg/JindiBossData.h"
#include "data/cfg/LevBossData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/ShareBossData.h"
#include "data/cfg/TaskData.h"
#include "data/cfg/TowerData.h"
#include "data/cfg/WorldBossData.h"
#include "data/map/MapConfig.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Grids.h"
#include "support/ShippedTables.h"
#include "sys/PathDefine.h"

namespace config {
namespace {

using engine::Vec2;

// Loads the shipped tables and then the grid of each scene that has a map file. A scene without
// one is left out, so the tests that loop over the grids pass it by. GoogleTest builds a new
// fixture for each test, so what one test does to a grid does not reach the next.
class ShippedMaps : public support::EngineTest {
protected:
    ShippedMaps() {
        support::loadShippedTables();
        for (const auto& [id, scene] : MapData.scene) {
            if (exists(MapConfig::pathOf(id))) grids.emplace(id, MapConfig::load(id));
        }
    }

    static bool exists(const std::string& path) { return engine::Files::instance->exists(path); }

    // By map id. One test adds jump links to these grids, so they are held by value and changed in
    // place.
    std::map<int, MapConfig> grids;
};

// A map without a row in the table gives an empty list, where a bare at() would throw. The rows
// are copied, so a caller that keeps an iterator into them must first give the result a name.
template <class Row>
std::vector<Row> rowsOf(const Rows<int, std::vector<Row>>& table, int mapId) {
    return table.contains(mapId) ? table.at(mapId) : std::vector<Row>{};
}

// Declared ahead because positionsOn() calls it before its definition.
void addBossPlaces(int mapId, std::vector<Vec2>& points);

// Gathers, in pixels, the places on one map that the tables send a role to or put something on,
// beginning with the revive point. Repeats are harmless, as the caller tests the points one by
// one. The map must have a scene row, or at() throws.
std::vector<Vec2> positionsOn(int mapId) {
    std::vector<Vec2> points{MapData.scene.at(mapId).revive};
    // Generic, so rows of different types can share it as long as they have x and y.
    const auto addAll = [&](const auto& rows) {
        for (const auto& row : rows) points.emplace_back(row.x, row.y);
    };
    addAll(MapData.scene.at(mapId).transfer_point);
    addAll(rowsOf(MapData.npc, mapId));
    // Not every map needs a small-map row: find() gives null for a missing one, which adds no
    // points.
    if (const SmallMapRow* smallMap = MapData.smallMap.find(mapId)) {
        addAll(smallMap->npc);
        addAll(smallMap->monster_point);
    }
    // Both ends count: the take-off must be reachable, and so must the landing.
    for (const JumpLink& link : rowsOf(MapData.jumppos, mapId)) {
        points.insert(points.end(), {{link.fx, link.fy}, {link.tx, link.ty}});
    }
    for (const auto& [id, task] : TaskData.DATA1) {
        if (task.aim_map != mapId) continue;
        points.insert(points.end(), task.aim_pos.begin(), task.aim_pos.end());
        if (task.end_npc.map_id == mapId) points.emplace_back(task.end_npc.x, task.end_npc.y);
    }
    // The targets that the store-review mode puts in place of the tasks' own.
    for (const auto& [id, task] : ExTaskData.task) {
        if (task.map == mapId) points.push_back(task.tpos);
    }
    addBossPlaces(mapId, points);
    return points;
}

/// Where the bosses of the map's kind stand, and the forbidden land's floors their monsters.
void addBossPlaces(int mapId, std::vector<Vec2>& points) {
    // For tables keyed by row whose rows hold a ready-made pos, unlike addAll, which builds the
    // point from x and y.
    const auto addRows = [&](const auto& rows) {
        for (const auto& [key, row] : rows) points.push_back(row.pos);
    };
    // The scene's type picks the table. A type without a case adds nothing, so ordinary maps pass
    // through unchanged.
    switch (MapData.scene.at(mapId).type) {
        case SceneType::SHARE_BOSS: points.push_back(ShareBossData.DATA1.pos.value); break;
        case SceneType::RANK_BOSS: addRows(LevBossData.DATA1); break;
        case SceneType::WORLD_BOSS: addRows(WorldBossData.DATA1); break;
        case SceneType::MIJING_BOSS: addRows(BelongBossData.DATA1); break;
        case SceneType::MOJING_BOSS: addRows(BelongBossData.DATA2); break;
        case SceneType::HUANJING_BOSS: addRows(BelongBossData.DATA3); break;
        // The layers are not filtered by map, so a map of this type has to reach the points of all
        // layers.
        case SceneType::TOWER:
            for (const auto& layer : TowerData.layer_cfg) points.push_back(layer.way_finding_pos);
            break;
        case SceneType::CROSS_TOWER:
            for (const auto& layer : CrossTowerData.layer_cfg) points.push_back(layer.way_finding_pos);
            break;
        case SceneType::JINDI_BOSS:
            for (const auto& floor : JindiBossData.DATA2) {
                // One map can hold several floors, and floors of other maps are skipped before
                // their monsters and bosses are looked at.
                if (floor.map_id != mapId) continue;
                points.insert(points.end(), floor.mon.begin(), floor.mon.end());
                for (const auto& [key, boss] : JindiBossData.DATA3) {
                    // Boss keys begin with the floor's number and an underscore. The underscore
                    // keeps floor 1 apart from floor 12: "12_1" starts with "1" but not with "1_".
                    if (key.starts_with(std::to_string(floor.floor) + "_")) points.push_back(boss.boss);
                }
            }
            break;
        default: break;
    }
}

/// The blocks that walking and jumping lead to.
std::set<int> blocksReachedFrom(const MapConfig& grid, Vec2 start) {
    std::set<int> reached;
    // A depth-first walk over the block graph. It is a std::function because the lambda has to
    // call itself by name.
    const std::function<void(int)> visit = [&](int block) {
        // The order matters. Block 0 is never recorded, so a point on it counts as unreached. The
        // insert comes next and stops cycles, since a block seen before returns at once. A block
        // without an entry in blockInfo is already recorded by then: it is reached but leads
        // nowhere further.
        if (block == 0 || !reached.insert(block).second || !grid.blockInfo.contains(block)) return;
        for (const int neighbour : grid.blockInfo.at(block)) visit(neighbour);
    };
    visit(grid.blockAt(GridPos::ofPixel(start)));
    return reached;
}

// Works on blocks instead of single cells: the jumps are added as links, the blocks reached from
// the revive point are collected once, and then each table position and each walkable cell only
// needs its block looked up.
TEST_F(ShippedMaps, EveryPositionInTheTablesAndEveryWalkableCellCanBeReached) {
    // Without this the loop would pass with nothing checked if the map files were absent.
    ASSERT_TRUE(grids.contains(1001) && grids.contains(1002));
    for (auto& [id, grid] : grids) {
        for (const JumpLink& link : rowsOf(MapData.jumppos, id)) {
            const Vec2 from{link.fx, link.fy}, to{link.tx, link.ty};
            // A jump's ends must lie exactly on cell centres, so that going from pixel to cell and
            // back gives the same point.
            EXPECT_TRUE(GridPos::ofPixel(from).center() == from && GridPos::ofPixel(to).center() == to) << link.id;
            // The links must be in the grid before the search below, or ground that only a jump
            // leads to would seem cut off.
            grid.addLink(static_cast<LinkType>(link.action), from, to);
        }
        const std::set<int> reached = blocksReachedFrom(grid, MapData.scene.at(id).revive);
        for (const Vec2 point : positionsOn(id)) {
            EXPECT_TRUE(reached.contains(grid.blockAt(GridPos::ofPixel(point))))
                << "map " << id << " at " << point.x << ", " << point.y;
        }
        for (int i = 0; i < grid.gzMaxX * grid.gzMaxY; ++i) {
            // Cells are numbered from 1 while i counts from 0, row by row. With gzMaxX at 100, i =
            // 250 is the cell 51, 3.
            const GridPos cell{i % grid.gzMaxX + 1, i / grid.gzMaxX + 1};
            // An ASSERT, so the test ends at the first cell cut off instead of printing one
            // failure for each cell of the area.
            ASSERT_TRUE(!grid.isWalkable(cell) || reached.contains(grid.blockAt(cell)))
                << "map " << id << " has ground cut off at " << cell.center().x << ", " << cell.center().y;
        }
    }
}

// A talk point on the NPC's own spot stacks the role's name plate on the NPC's.
TEST_F(ShippedMaps, TheRoleTalksBesideAnNpcNotOnItsSpot) {
    // Compared with the horizontal distance alone. An offset of 60, 150 fails although the two
    // stand about 162 apart, while 100, 173 passes both limits with a length just under 200.
    constexpr float kPlatesApart = 100;
    constexpr float kInReach = 200;
    for (const auto& [id, task] : TaskData.DATA1) {
        const TaskRow::EndNpc& talk = task.end_npc;
        if (!talk.isNpc()) continue;
        // Named, because the iterator found below points into this copy.
        const std::vector<NpcPlacement> placed = rowsOf(MapData.npc, talk.map_id);
        const auto npc = std::ranges::find(placed, talk.npc_id, &NpcPlacement::npc_id);
        // Must stop the test here, as npc is dereferenced next.
        ASSERT_NE(npc, placed.end()) << "task " << id << " talks to an NPC that its map does not place";
        const Vec2 offset{talk.x - npc->x, talk.y - npc->y};
        EXPECT_GE(std::abs(offset.x), kPlatesApart) << "task " << id;
        EXPECT_LE(offset.length(), kInReach) << "task " << id;
    }
}

TEST_F(ShippedMaps, DoorsLeadToMapsThatExistAndHaveADoorBack) {
    for (const auto& [id, grid] : grids) {
        for (const TransferPoint& door : MapData.scene.at(id).transfer_point) {
            EXPECT_TRUE(grids.contains(door.map_id)) << id;
            // Exactly one door back: none would strand the role, and two would leave it open which
            // one belongs to this door.
            EXPECT_EQ(std::ranges::count(MapData.scene.at(door.map_id).transfer_point, id, &TransferPoint::map_id), 1);
        }
    }
}

TEST_F(ShippedMaps, EveryTileIsPaintedOrVoidAndNobodyWalksOnAVoidOne) {
    for (const auto& [id, grid] : grids) {
        const SceneRow& scene = MapData.scene.at(id);
        // Compares the tile's near edge with the map's size, so a partly filled last row or column
        // is visited too: a map 2.5 tiles high has rows 0, 1 and 2.
        for (int row = 0; row * MapTileSize < grid.height; ++row) {
            for (int col = 0; col * MapTileSize < grid.width; ++col) {
                const bool isVoid = grid.isVoidTile(row, col);
                // Exactly one of the two must hold: a tile has an image or is marked void. An
                // image for a void tile fails just as a missing image does.
                ASSERT_NE(exists(sys::PathDefine::getMapTilePath(scene.resid, row, col)), isVoid) << id;
                // Probes the cell under the tile's centre; the column gives x and the row gives y.
                ASSERT_FALSE(isVoid && grid.isWalkable(GridPos::ofPixel(Vec2{col + 0.5, row + 0.5} * MapTileSize)));
            }
        }
        EXPECT_TRUE(exists(sys::PathDefine::getSmallMapPath(scene.resid))) << id;
        // The backdrop's images are named by the scene that bid refers to. Only the last tile is
        // looked for; subtracting 1 before dividing gives the tile that holds the last pixel,
        // where a size that is an exact multiple would otherwise ask for one tile too many.
        EXPECT_TRUE(exists(sys::PathDefine::getBottomMapTilePath(MapData.scene.at(scene.bid).resid,
                                                                 (scene.bheight - 1) / kBottomTileSize,
                                                                 (scene.bwidth - 1) / kBottomTileSize)))
            << id;
    }
}

TEST_F(ShippedMaps, TheFirstMapHasItsSizeItsAreasAndAJumpOnTheWayToItsDoor) {
    const MapConfig& grid = grids.at(1001);
    EXPECT_EQ(std::pair(grid.width, grid.height), std::pair(9160, 6480));
    const GridPos start = GridPos::ofPixel(MapData.scene.at(1001).revive);
    EXPECT_TRUE(hasAreaType(grid.codeAt(start), MapAreaType::SAFE));
    EXPECT_TRUE(std::ranges::any_of(grid.gridInfo, [](CellCode code) { return hasAreaType(code, MapAreaType::MASK); }));

    const TransferPoint door = MapData.scene.at(1001).transfer_point.at(0);
    // No jump links have been added to this fixture's grid, so the fill covers what walking alone
    // reaches. The door must lie outside it.
    EXPECT_FALSE(support::floodFill(grid, start)[grid.indexOf(GridPos::ofPixel({door.x, door.y}))]);
}

}  // namespace
}  // namespace config
