/*
 * Declares the role level tables and finds the rebirth step that a level has reached.
 */
#include "data/cfg/RoleLevData.h"

#include "data/table/Table.h"

namespace config {

const RoleLevTables& RoleLevData = declareTable<RoleLevTables>("RoleLevData");

int RoleLevTables::stepOf(int64_t level) const {
    int reached = 0;
    for (const Step& row : step) {
        // Taking the maximum makes the order of the rows irrelevant. With steps 1 to 3 starting at
        // 101, 201 and 301, level 305 gives 3.
        if (row.lev <= level) reached = std::max(reached, row.step);
    }
    return reached;
}

}  // namespace config
