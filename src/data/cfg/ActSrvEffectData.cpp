/*
 * Declares the table of effect showers and checks its rows' ids against their keys and their
 * effects against `EffectData`.
 */
#include "data/cfg/ActSrvEffectData.h"

#include "data/cfg/EffectData.h"
#include "data/table/Table.h"

namespace config {

const ActSrvEffectTables& ActSrvEffectData = declareTable<ActSrvEffectTables>("ActSrvEffectData");

void ActSrvEffectTables::checkReferences() const {
    keysAre(actEff, "id", &EffectRainRow::id);
    for (const auto& [id, row] : actEff) referIfSet("eff_id", EffectData.effect, row.eff_id);
}

}  // namespace config
