/*
 * Declares the shop tables and checks that exchange rows name known items and that each tab's key
 * matches its `type`.
 */
#include "data/cfg/ShopData.h"

#include "data/cfg/ItemData.h"
#include "data/table/Table.h"

namespace config {

const ShopTables& ShopData = declareTable<ShopTables>("ShopData");

void ShopExchangeRow::checkReferences() const {
    refer("base_id", ItemData.DATA1, base_id);
}

void ShopTables::checkReferences() const {
    keysAre(tab, "type", &ShopTabRow::type);
}

}  // namespace config
