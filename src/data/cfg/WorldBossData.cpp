/*
 * Declares the world boss table and checks its links to monsters and items.
 */
#include "data/cfg/WorldBossData.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/MonData.h"
#include "data/table/Table.h"

namespace config {

const WorldBossTables& WorldBossData = declareTable<WorldBossTables>("WorldBossData");

void WorldBossRow::checkReferences() const {
    refer("mon_id", MonData.monster, mon_id);
}

void WorldBossTables::checkReferences() const {
    // A row repeats its map key in `boss_id`, and the two must agree.
    keysAre(DATA1, "boss_id", &WorldBossRow::boss_id);
    refer("reset_item", ItemData.DATA1, DATA3.reset_item.value);
}

}  // namespace config
