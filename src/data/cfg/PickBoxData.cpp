/*
 * Declares the box pick-up's tables and checks the monsters and the map that they name.
 */
#include "data/cfg/PickBoxData.h"

#include "data/cfg/MapData.h"
#include "data/cfg/MonData.h"
#include "data/table/Table.h"

namespace config {

const PickBoxTables& PickBoxData = declareTable<PickBoxTables>("PickBoxData");

void PickBoxKind::checkReferences() const {
    refer("mon_id", MonData.monster, mon_id);
}

void PickBoxTables::checkReferences() const {
    // The map id is wrapped in a named entry, so its `value` is what gets checked.
    refer("map_id", MapData.scene, DATA1.map_id.value);
}

}  // namespace config
