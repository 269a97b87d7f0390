/*
 * Declares the feast tables and looks up grades.
 */
#include "data/cfg/FeastData.h"

#include <algorithm>

#include "data/table/Table.h"

namespace config {

const FeastTables& FeastData = declareTable<FeastTables>("FeastData");

const FeastGradeRow* FeastTables::grade(int type) const {
    // Matches on `type` rather than on position; the first match wins.
    const auto row = std::ranges::find(DATA3, type, &FeastGradeRow::type);
    return row == DATA3.end() ? nullptr : &*row;
}

}  // namespace config
