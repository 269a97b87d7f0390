#include "data/cfg/OutlookData.h"

#include "data/table/Table.h"

namespace config {

const OutlookTables& OutlookData = declareTable<OutlookTables>("OutlookData");

}  // namespace config
