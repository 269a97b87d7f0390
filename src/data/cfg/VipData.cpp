#include "data/cfg/VipData.h"

#include "data/table/Table.h"

namespace config {

const VipTables& VipData = declareTable<VipTables>("VipData");

void VipTables::checkReferences() const {
    keysAre(DATA1, "lev", &VipRow::lev);
}

}  // namespace config
