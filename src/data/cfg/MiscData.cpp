/*
 * Declares the shared constants and checks those that name an item or a title.
 */
#include "data/cfg/MiscData.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/TitleData.h"
#include "data/table/Table.h"

namespace config {

const MiscTables& MiscData = declareTable<MiscTables>("MiscData");

void MiscConstants::checkReferences() const {
    // The constant's own `type` stands where other checks pass a field name; an unset id is
    // skipped.
    for (const auto* item : {&fly_shoes_id, &reborn_id, &hook_base_id, &receive_trump_id, &chat_item_hearsay}) {
        referIfSet(item->type, ItemData.DATA1, item->value);
    }
    referIfSet(god_statue_title.type, TitleData.DATA1, god_statue_title.value);
}

}  // namespace config
