/*
 * Declares the statue table and checks that the `map_id` of each statue's place is a known scene.
 */
#include "data/cfg/StatueData.h"

#include "data/cfg/MapData.h"
#include "data/table/Table.h"

namespace config {

const StatueTables& StatueData = declareTable<StatueTables>("StatueData");

void StatueRow::checkReferences() const {
    refer("pos", MapData.scene, pos.map_id);
}

}  // namespace config
