/*
 * Declares the activity schedule and checks its rows' hours and walking places.
 */
#include "data/cfg/ActiveHallData.h"

#include "data/cfg/MapData.h"
#include "data/table/Table.h"
#include "engine/base/Error.h"

namespace config {

const ActiveHallTables& ActiveHallData = declareTable<ActiveHallTables>("ActiveHallData");

void ActivityRow::checkReferences() const {
    // `time` starts out empty, so a row without hours fails here too.
    if (time.size() != 2) engine::fail("a row needs a start and an end");
    for (const MapPoint& point : urlInfo) refer("urlInfo", MapData.scene, point.map);
}

}  // namespace config
