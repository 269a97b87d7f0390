/*
 * Declares the VIP table, finds its highest level, and checks its keys and showcase effects.
 */
#include "data/cfg/VipData.h"

#include <algorithm>

#include "data/cfg/EffectData.h"
#include "data/table/Table.h"

namespace config {

const VipTables& VipData = declareTable<VipTables>("VipData");

int VipTables::topLevel() const {
    int top = 0;
    // Compares keys instead of counting rows, so levels 1, 2 and 5 would give 5.
    for (const auto& [level, row] : DATA1) top = std::max(top, level);
    return top;
}

void VipTables::checkReferences() const {
    keysAre(DATA1, "lev", &VipRow::lev);
    for (const auto& [lev, row] : DATA1) referIfSet("effect_id", EffectData.effect, row.effect_id);
}

}  // namespace config
