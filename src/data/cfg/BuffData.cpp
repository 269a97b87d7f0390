/*
 * Declares the buff table, checks its rows' effects and finds a row by id and level.
 */
#include "data/cfg/BuffData.h"

#include "data/cfg/EffectData.h"
#include "data/table/Table.h"

namespace config {

const BuffTables& BuffData = declareTable<BuffTables>("BuffData");

void BuffRow::checkReferences() const {
    for (const int effect : eff_list) refer("eff_list", EffectData.effect, effect);
}

// The level must match exactly; no lower level stands in for it.
const BuffRow* BuffTables::find(int64_t id, int level) const {
    return buff.find(fmt::format("{}_{}", id, level));
}

}  // namespace config
