/*
 * Declares the frame animations, whose rows are checked by building their steps.
 */
#include "data/cfg/ModelData.h"

#include "data/table/Table.h"

namespace config {

const ModelTables& ModelData = declareTable<ModelTables>("ModelData");

}  // namespace config
