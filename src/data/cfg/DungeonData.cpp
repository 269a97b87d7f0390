/*
 * Declares the dungeon table and checks its links to maps, monsters and tasks. Each row checks its
 * own links, while the table checks what its rows must agree on. The reset tables are keyed by
 * dungeon id, so they are checked against the ids gathered from the rows.
 */
#include "data/cfg/DungeonData.h"

#include <algorithm>
#include <set>

#include "data/cfg/MapData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/TaskData.h"
#include "data/table/Table.h"
#include "engine/base/Error.h"

namespace config {

const DungeonTables& DungeonData = declareTable<DungeonTables>("DungeonData");

void DungeonRow::checkReferences() const {
    // Comes before the lookup with `at`, which needs the scene to be in the table.
    refer("maps", MapData.scene, maps);
    // Entering any other kind of scene would leave the role without the dungeon's bar and its way out.
    if (MapData.scene.at(maps).type != SceneType::DUNGEON) engine::fail("\"maps\" {} is no dungeon map", maps);
    if (enter_point.map != maps) engine::fail("\"enter_point\" is on map {}, not on {}", enter_point.map, maps);
    referIfSet("mon_show", MonData.monster, mon_show.id);
    if (task_id) refer("task_id", TaskData.DATA1, *task_id);
}

void DungeonTables::checkReferences() const {
    // One set serves all kinds, so a dungeon's id must be unique across kinds and not just within
    // its own.
    std::set<int> ids;
    for (const auto& [type, rows] : dungeon) {
        for (const DungeonRow& row : rows) {
            // The kind is stored twice, as key and in the row: a row under key 4 must have type 4.
            if (row.type != type) detail::throwBadKey(dungeon.name(), type, fmt::format("holds dungeon {}", row.id));
            if (!ids.insert(row.id).second) detail::throwBadKey(dungeon.name(), type, "repeats a dungeon's id");
        }
    }
    // Reads `ids`, so it may run only after the loop above has gathered every row.
    const auto isDungeon = [&](std::string_view name, int id) {
        if (!ids.contains(id)) detail::throwBadKey(name, id, "is no dungeon");
    };
    for (const auto& entry : resetLoss) isDungeon(resetLoss.name(), entry.first);
    for (const auto& entry : resetTime) isDungeon(resetTime.name(), entry.first);
}

}  // namespace config
