/*
 * Declares the marriage tables and checks the items that flowers and tokens name, and the ids
 * repeated in rows.
 */
#include "data/cfg/MarryData.h"

#include "data/cfg/ItemData.h"
#include "data/table/Table.h"

namespace config {

const MarryTables& MarryData = declareTable<MarryTables>("MarryData");

void MarryTables::Flower::checkReferences() const {
    refer("id", ItemData.DATA1, id);
}

void MarryTables::Token::checkReferences() const {
    for (const auto& entry : item) {
        // The item comes first in an entry; an empty entry names none, and calling `front` on it
        // would be undefined.
        if (!entry.empty()) refer("item", ItemData.DATA1, entry.front());
    }
}

void MarryTables::checkReferences() const {
    keysAre(flower, "id", &Flower::id);
    keysAre(weddingdinner, "type", &Wedding::type);
    keysAre(DATA14, "id", &IntimacyTier::id);
}

}  // namespace config
