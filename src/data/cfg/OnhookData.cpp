/*
 * Declares the offline hang's tables, checking the map of each hang place against the scenes and
 * each type's key against its row.
 */
#include "data/cfg/OnhookData.h"

#include "data/cfg/MapData.h"
#include "data/table/Table.h"

namespace config {

const OnhookTables& OnhookData = declareTable<OnhookTables>("OnhookData");

void HookTierRow::checkReferences() const {
    for (const HookPlaceRow& place : pos) refer("pos", MapData.scene, place.map);
}

void OnhookTables::checkReferences() const {
    keysAre(typeName, "type", &HookTypeRow::type);
}

}  // namespace config
