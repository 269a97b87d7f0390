/*
 * Declares the table of afterimage presets under the name "ShadowData".
 */
#include "data/cfg/ShadowData.h"

#include "data/table/Table.h"

namespace config {

const ShadowTables& ShadowData = declareTable<ShadowTables>("ShadowData");

}  // namespace config
