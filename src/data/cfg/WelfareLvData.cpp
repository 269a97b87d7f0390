/*
 * Declares the level reward table under the name "WelfareLvData".
 */
#include "data/cfg/WelfareLvData.h"

#include "data/table/Table.h"

namespace config {

const WelfareLvTables& WelfareLvData = declareTable<WelfareLvTables>("WelfareLvData");

}  // namespace config
