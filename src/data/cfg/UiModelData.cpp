/*
 * Declares the window figures' animations as a table named "UiModelData".
 */
#include "data/cfg/UiModelData.h"

#include "data/table/Table.h"

namespace config {

const UiModelTables& UiModelData = declareTable<UiModelTables>("UiModelData");

}  // namespace config
