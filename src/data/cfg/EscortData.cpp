/*
 * Declares the escort tables and checks that the titles, NPCs and scenes they name exist in the
 * tables that own them.
 */
#include "data/cfg/EscortData.h"

#include "data/cfg/MapData.h"
#include "data/cfg/NpcData.h"
#include "data/cfg/TitleData.h"
#include "data/table/Table.h"

namespace config {

const EscortTables& EscortData = declareTable<EscortTables>("EscortData");

void EscortRow::checkReferences() const {
    refer("title", TitleData.DATA1, title);
}

void EscortRoad::checkReferences() const {
    refer("start_npc", NpcData.npc, start_npc);
    refer("end_npc", NpcData.npc, end_npc);
    refer("start_scene", MapData.scene, start_scene);
    refer("end_scene", MapData.scene, end_scene);
}

const EscortRoad& escortRoad() {
    // Only the row under key 1 is ever returned, whatever other rows the table holds.
    return EscortData.DATA4.at(1);
}

}  // namespace config
