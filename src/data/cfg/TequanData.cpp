#include "data/cfg/TequanData.h"

#include "data/table/Table.h"

namespace config {

const TequanTables& TequanData = declareTable<TequanTables>("TequanData");

}  // namespace config
