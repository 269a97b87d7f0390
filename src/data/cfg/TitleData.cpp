/*
 * Declares the title table, matches row keys with `id`, and checks the effect of those titles that
 * have one.
 */
#include "data/cfg/TitleData.h"

#include "data/cfg/EffectData.h"
#include "data/table/Table.h"

namespace config {

const TitleTables& TitleData = declareTable<TitleTables>("TitleData");

void TitleRow::checkReferences() const {
    referIfSet("effect_id", EffectData.effect, effect_id);
}

void TitleTables::checkReferences() const {
    keysAre(DATA1, "id", &TitleRow::id);
}

}  // namespace config
