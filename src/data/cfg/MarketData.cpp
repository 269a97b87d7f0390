/*
 * Declares the market categories and checks their keys.
 */
#include "data/cfg/MarketData.h"

#include "data/table/Table.h"

namespace config {

const MarketTables& MarketData = declareTable<MarketTables>("MarketData");

void MarketTables::checkReferences() const {
    // Big category 2 with sub-category 3 has key 203, which `btype` must repeat.
    keysAre(DATA1, "btype", &MarketCategoryRow::btype);
}

}  // namespace config
