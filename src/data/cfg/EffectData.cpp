/*
 * Declares the effect table and checks that groups name known effects and that effects stand under
 * their own ids.
 */
#include "data/cfg/EffectData.h"

#include "data/table/Table.h"

namespace config {

const EffectTables& EffectData = declareTable<EffectTables>("EffectData");

void EffectGroup::checkReferences() const {
    for (const int id : eff) refer("eff", EffectData.effect, id);
}

void EffectTables::checkReferences() const {
    keysAre(effect, "id", &EffectRow::id);
}

}  // namespace config
