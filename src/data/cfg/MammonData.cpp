/*
 * Declares the event's tables and checks the monsters and the map that they name.
 */
#include "data/cfg/MammonData.h"

#include "data/cfg/MapData.h"
#include "data/cfg/MonData.h"
#include "data/table/Table.h"

namespace config {

const MammonTables& MammonData = declareTable<MammonTables>("MammonData");

void MammonTask::checkReferences() const {
    refer("mon_id", MonData.monster, mon_id);
}

void MammonTables::Settings::checkReferences() const {
    // Boss and boy share one list, so every entry must be a monster.
    for (const int monster : mon_id.value) refer("mon_id", MonData.monster, monster);
    refer("map", MapData.scene, map.value);
}

}  // namespace config
