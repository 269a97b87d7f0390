/*
 * Declares the table of quick-action prompts under the name "NoticeTipData".
 */
#include "data/cfg/NoticeTipData.h"

#include "data/table/Table.h"

namespace config {

const NoticeTipTables& NoticeTipData = declareTable<NoticeTipTables>("NoticeTipData");

}  // namespace config
