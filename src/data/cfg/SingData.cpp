/*
 * Declares the table of chanted skills, checks each listed ground effect against the effect table,
 * and matches row keys with `id`.
 */
#include "data/cfg/SingData.h"

#include "data/cfg/EffectData.h"
#include "data/table/Table.h"

namespace config {

const SingTables& SingData = declareTable<SingTables>("SingData");

void SingRow::checkReferences() const {
    for (const int effect : eff_id) refer("eff_id", EffectData.effect, effect);
}

void SingTables::checkReferences() const {
    keysAre(sing, "id", &SingRow::id);
}

}  // namespace config
