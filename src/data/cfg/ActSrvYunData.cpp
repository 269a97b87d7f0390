/*
 * Declares the table of operated events and holds each event's type to its id.
 */
#include "data/cfg/ActSrvYunData.h"

#include "data/table/Table.h"

namespace config {

const ActSrvYunTables& ActSrvYunData = declareTable<ActSrvYunTables>("ActSrvYunData");

void ActSrvYunTables::checkReferences() const {
    keysAre(DATA1, "id", &OperatedEventRow::id);
    for (const auto& [id, row] : DATA1) {
        // The division drops the remainder: id 1203 needs type 12.
        if (row.type != id / 100) detail::throwBadKey(DATA1.name(), id, "has another \"type\" than its id / 100");
    }
}

}  // namespace config
