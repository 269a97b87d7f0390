/*
 * Declares the task tables and checks the ids that tie a task to its neighbours, maps, NPCs,
 * monsters, story lines and chapter.
 */
#include "data/cfg/TaskData.h"

#include "data/cfg/MapData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/NpcData.h"
#include "data/table/Table.h"

namespace config {

const TaskTables& TaskData = declareTable<TaskTables>("TaskData");

void TaskRow::EndNpc::checkReferences() const {
    // An `npc_id` of 0 or 1 is a way of handing in, not an NPC, so there is nothing to look up.
    if (!isNpc()) return;
    refer("npc_id", NpcData.npc, npc_id);
    refer("map_id", MapData.scene, map_id);
}

void TaskRow::Plot::checkReferences() const {
    refer("chapter", TaskData.polt, chapter);
}

void TaskRow::checkReferences() const {
    referIfSet("prev_id", TaskData.DATA1, prev_id);
    referIfSet("next_id", TaskData.DATA1, next_id);
    referIfSet("aim_map", MapData.scene, aim_map);
    if (aim_type == TaskAim::Talk) refer("aim_target", NpcData.npc, aim_target);
    // Gatherables are rows of the monster table too, so both aims share one lookup.
    if (aim_type == TaskAim::Kill || aim_type == TaskAim::Gather) refer("aim_target", MonData.monster, aim_target);
    for (const int line : story) refer("story", TaskData.DATA3, line);
}

}  // namespace config
