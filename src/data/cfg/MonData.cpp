#include "data/cfg/MonData.h"

#include "data/table/Table.h"

namespace config {

const MonTables& MonData = declareTable<MonTables>("MonData");

void GatherText::checkReferences() const {
    refer("id", MonData.monster, id);
}

}  // namespace config
