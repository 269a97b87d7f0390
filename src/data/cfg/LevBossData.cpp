#include "data/cfg/LevBossData.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/MonData.h"
#include "data/table/Table.h"

namespace config {

const LevBossTables& LevBossData = declareTable<LevBossTables>("LevBossData");

void LevBossRow::checkReferences() const {
    refer("mon_id", MonData.monster, mon_id);
}

void LevBossTables::checkReferences() const {
    refer("token_id", ItemData.DATA1, DATA0.token_id.value);
    keysAre(DATA1, "boss_id", &LevBossRow::boss_id);
    // Code that walks the bosses in order takes the place as the id.
    int expected = 1;
    for (const auto& [id, row] : DATA1) {
        if (id != expected) detail::throwBadKey(DATA1.name(), id, "leaves a gap in the boss ids");
        ++expected;
    }
}

}  // namespace config
