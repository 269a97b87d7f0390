#include "data/cfg/VipData.h"

#include "data/cfg/EffectData.h"
#include "data/table/Table.h"

namespace config {

const VipTables& VipData = declareTable<VipTables>("VipData");

void VipTables::checkReferences() const {
    keysAre(DATA1, "lev", &VipRow::lev);
    for (const auto& [lev, row] : DATA1) referIfSet("effect_id", EffectData.effect, row.effect_id);
}

}  // namespace config
