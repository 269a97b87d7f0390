/*
 * Declares the table of drifting effects by map, read through `MapMiddleData`.
 */
#include "data/cfg/MapMiddleData.h"

#include "data/table/Table.h"

namespace config {

const MapMiddleTables& MapMiddleData = declareTable<MapMiddleTables>("MapMiddleData");

}  // namespace config
