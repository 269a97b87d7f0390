/*
 * Declares the find-back groups and checks that each row's key equals its `group`.
 */
#include "data/cfg/FindData.h"

#include "data/table/Table.h"

namespace config {

const FindTables& FindData = declareTable<FindTables>("FindData");

void FindTables::checkReferences() const {
    keysAre(DATA2, "group", &FindGroupRow::group);
}

}  // namespace config
