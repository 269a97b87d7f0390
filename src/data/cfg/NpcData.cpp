/*
 * Declares the NPC table and checks its keys against the row ids and its titles against the title
 * table.
 */
#include "data/cfg/NpcData.h"

#include "data/cfg/TitleData.h"
#include "data/table/Table.h"

namespace config {

const NpcTables& NpcData = declareTable<NpcTables>("NpcData");

void NpcRow::checkReferences() const {
    referIfSet("title", TitleData.DATA1, title);
}

void NpcTables::checkReferences() const {
    keysAre(npc, "id", &NpcRow::id);
}

}  // namespace config
