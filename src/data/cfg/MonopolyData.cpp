/*
 * Declares the board game's tables and checks the dice item setting against the item table.
 */
#include "data/cfg/MonopolyData.h"

#include "data/cfg/ItemData.h"
#include "data/table/Table.h"

namespace config {

const MonopolyTables& MonopolyData = declareTable<MonopolyTables>("MonopolyData");

void MonopolyTables::Settings::checkReferences() const {
    refer("one_item", ItemData.DATA1, one_item.value);
}

}  // namespace config
