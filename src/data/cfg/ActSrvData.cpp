/*
 * Declares the tables of the opening events and checks their keys, the effects they name and the
 * links between currency return rows.
 */
#include "data/cfg/ActSrvData.h"

#include "data/cfg/EffectData.h"
#include "data/table/Table.h"

namespace config {

const ActSrvTables& ActSrvData = declareTable<ActSrvTables>("ActSrvData");

void ActSrvTables::checkReferences() const {
    keysAre(DATA1, "id", &OpeningEventRow::id);
    keysAre(totalRecharge, "id", &OpeningTargetRow::id);
    keysAre(investPlan, "id", &InvestPlanRow::id);
    keysAre(yuanbaoReturn, "id", &CurrencyReturnRow::id);
    for (const auto& [key, row] : DATA1) referIfSet("effect_id", EffectData.effect, row.effect_id);
    for (const auto& [key, tier] : yuanbaoReturn) {
        referIfSet("effect_id", EffectData.effect, tier.effect_id);
        // `value` is a key of this same table. A row of type 0 only holds a return, so its `value`
        // is not looked up.
        if (tier.type != 0) refer("value", yuanbaoReturn, tier.value);
    }
    // Pointers let one loop serve both lists without copying them.
    for (const auto* charges : {&openFirstCharge, &everydayFirstCharge}) {
        for (const FirstChargeRow& tier : *charges) referIfSet("effect_id", EffectData.effect, tier.effect_id);
    }
}

}  // namespace config
