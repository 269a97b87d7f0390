/*
 * Declares the forge's table, finds a strengthen level's bonus by slot and checks the items that
 * pieces become.
 */
#include "data/cfg/EqmSmelterData.h"

#include <array>

#include "data/cfg/ItemData.h"
#include "data/table/Table.h"

namespace config {

const EqmSmelterTables& EqmSmelterData = declareTable<EqmSmelterTables>("EqmSmelterData");

const Attrs* EqmSmelterTables::Strength::findBonus(int64_t slot) const {
    // The order here sets the slot numbers: slot 3 reads index 2, `pos3`. The pointers lead into
    // this row, so a result is valid only while the row lives.
    const std::array bonuses{&pos1, &pos2, &pos3, &pos4, &pos5, &pos6, &pos7, &pos8, &pos9, &pos10};
    return slot >= 1 && slot <= std::ssize(bonuses) ? bonuses[static_cast<size_t>(slot - 1)] : nullptr;
}

void EqmSmelterTables::Quality::checkReferences() const {
    refer("eqm_id", ItemData.DATA1, eqm_id);
}

}  // namespace config
