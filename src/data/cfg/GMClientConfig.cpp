/*
 * Declares the table of client commands and exposes it read-only.
 */
#include "data/cfg/GMClientConfig.h"

#include "data/table/Table.h"

namespace config {

const GMClientTables& GMClientConfig = declareTable<GMClientTables>("GMClientConfig");

}  // namespace config
