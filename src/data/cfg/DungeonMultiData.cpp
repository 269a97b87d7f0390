/*
 * Declares the team dungeon's table, checks its steps against the dungeon table and finds grade
 * rewards by a composed key.
 */
#include "data/cfg/DungeonMultiData.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "data/table/Table.h"

namespace config {

const DungeonMultiTables& DungeonMultiData = declareTable<DungeonMultiTables>("DungeonMultiData");

void DungeonMultiTables::checkReferences() const {
    // Null when the dungeon table has no team kind; any step is then refused.
    const auto* team = DungeonData.dungeon.find(kTeamDungeon);
    for (const auto& [key, step] : DATA1) {
        if (!team || std::ranges::find(*team, step.dun_id, &DungeonRow::id) == team->end())
            detail::throwBadKey(DATA1.name(), key, "names no team dungeon");
    }
}

const DungeonMultiTables::GradeReward* DungeonMultiTables::gradeReward(int dunId, int grade) const {
    // Dungeon 801 with grade 5 is looked up as "801_5".
    return DATA3.find(fmt::format("{}_{}", dunId, grade));
}

}  // namespace config
