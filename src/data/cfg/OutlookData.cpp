/*
 * Declares the appearance tables and checks their keys.
 */
#include "data/cfg/OutlookData.h"

#include "data/table/Table.h"

namespace config {

const OutlookTables& OutlookData = declareTable<OutlookTables>("OutlookData");

void OutlookTables::checkReferences() const {
    keysAre(DATA1, "id", &OutlookRow::id);
    // Star steps are kept by appearance id, so a key must also be one of DATA1's.
    referKeys(starStep, DATA1);
}

}  // namespace config
