/*
 * Builds the key that both add-ons share and checks their rows against it.
 */
#include "data/cfg/GrownGodData.h"

#include <fmt/format.h>

#include "data/table/Table.h"

namespace config {

const GrownGodTables& GrownGodData = declareTable<GrownGodTables>("GrownGodData");

std::string grownGodKey(int line, int level) {
    return fmt::format("{}_{}", line, level);
}

void GrownGodTables::checkReferences() const {
    keysAre(DATA2, "type and lev", [](const GodBookLevel& row) { return grownGodKey(row.type, row.lev); });
    keysAre(DATA3, "type and lev", [](const AmberLevel& row) { return grownGodKey(row.type, row.lev); });
}

}  // namespace config
