/*
 * Declares the monster tables and checks their keys.
 */
#include "data/cfg/MonData.h"

#include "data/table/Table.h"

namespace config {

const MonTables& MonData = declareTable<MonTables>("MonData");

void GatherText::checkReferences() const {
    // Gatherables are rows of `monster` too, so their texts are looked up there.
    refer("id", MonData.monster, id);
}

void MonTables::checkReferences() const {
    keysAre(monster, "id", &MonsterRow::id);
    keysAre(gatherDesc, "id", &GatherText::id);
}

}  // namespace config
