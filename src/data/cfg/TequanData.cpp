/*
 * Declares the privilege card's table and checks that the outfit on show is a known appearance.
 */
#include "data/cfg/TequanData.h"

#include "data/cfg/OutlookData.h"
#include "data/table/Table.h"

namespace config {

const TequanTables& TequanData = declareTable<TequanTables>("TequanData");

void TequanTables::checkReferences() const {
    refer("cloth", OutlookData.DATA1, tequan.cloth.value);
}

}  // namespace config
