#include "data/cfg/GuideData.h"

#include "data/table/Table.h"

namespace config {

const GuideTables& GuideData = declareTable<GuideTables>("GuideData");

}  // namespace config
