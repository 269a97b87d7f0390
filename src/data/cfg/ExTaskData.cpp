/*
 * Declares the replacement task targets and checks the map and target of each.
 */
#include "data/cfg/ExTaskData.h"

#include "data/cfg/MapData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/NpcData.h"
#include "data/table/Table.h"

namespace config {

const ExTaskTables& ExTaskData = declareTable<ExTaskTables>("ExTaskData");

void ExTaskRow::checkReferences() const {
    refer("map", MapData.scene, map);
    // Only a talk target is an NPC; every other type, gathering included, must be found among the
    // monsters.
    if (type == TaskAim::Talk) return refer("target", NpcData.npc, target);
    refer("target", MonData.monster, target);
}

}  // namespace config
