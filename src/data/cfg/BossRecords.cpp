/*
 * Looks up a placed monster's id in `MonData`; its position goes unchecked.
 */
#include "data/cfg/BossRecords.h"

#include "data/cfg/MonData.h"
#include "data/table/Table.h"

namespace config {

void PlacedMonster::checkReferences() const {
    refer("mon_id", MonData.monster, mon_id);
}

}  // namespace config
