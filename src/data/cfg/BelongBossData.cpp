/*
 * Declares the realm boss tables, checks the monsters and lobby items that they name, and builds
 * the text keys of bosses.
 */
#include "data/cfg/BelongBossData.h"

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/MonData.h"
#include "data/table/Table.h"

namespace config {

const BelongBossTables& BelongBossData = declareTable<BelongBossTables>("BelongBossData");

void BelongBossRow::checkReferences() const {
    refer("mon_id", MonData.monster, mon_id);
}

void BelongBossTables::checkReferences() const {
    refer("mijing_item", ItemData.DATA1, DATA0.mijing_item.value);
    refer("huanjing_item", ItemData.DATA1, DATA0.huanjing_item.value);
}

// The underscore keeps floor 1, boss 12 ("1_12") apart from floor 11, boss 2 ("11_2").
std::string realmKey(int floor, int id) {
    return fmt::format("{}_{}", floor, id);
}

}  // namespace config
