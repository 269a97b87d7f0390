/*
 * Declares the forbidden land's table, whose floors and resets are found by their place in a list,
 * counted from 1.
 */
#include "data/cfg/JindiBossData.h"

#include "data/table/Table.h"
#include "engine/base/Error.h"

namespace config {

const JindiBossTables& JindiBossData = declareTable<JindiBossTables>("JindiBossData");

void JindiBossTables::checkReferences() const {
    for (size_t i = 0; i < DATA2.size(); ++i) {
        // `floorRow` indexes by number without looking at `floor`, so a gap or a swapped row would
        // return the wrong floor.
        if (DATA2[i].floor != static_cast<int>(i + 1))
            engine::fail("DATA2: floor {} is at place {}", DATA2[i].floor, i + 1);
    }
}

const JindiBossTables::Floor* JindiBossTables::floorRow(int floor) const {
    // Testing before the cast keeps 0 from wrapping to a huge index.
    if (floor < 1 || floor > static_cast<int>(DATA2.size())) return nullptr;
    return &DATA2[static_cast<size_t>(floor - 1)];
}

const JindiBossTables::Reset* JindiBossTables::resetRow(int n) const {
    if (n < 1 || n > static_cast<int>(DATA4.size())) return nullptr;
    return &DATA4[static_cast<size_t>(n - 1)];
}

}  // namespace config
