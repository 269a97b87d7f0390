#include "data/cfg/DigData.h"

#include "data/table/Table.h"

namespace config {

const DigTables& DigData = declareTable<DigTables>("DigData");

}  // namespace config
