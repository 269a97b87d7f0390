/*
 * Declares the table of camera shakes under the name "ShakeData".
 */
#include "data/cfg/ShakeData.h"

#include "data/table/Table.h"

namespace config {

const ShakeTables& ShakeData = declareTable<ShakeTables>("ShakeData");

}  // namespace config
