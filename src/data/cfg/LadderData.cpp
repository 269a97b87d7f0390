/*
 * Declares the ladder table, builds the box keys, and checks that the grades ascend by score and
 * the boxes belong to known zones and tiers.
 */
#include "data/cfg/LadderData.h"

#include <stdexcept>

#include <fmt/format.h>

#include "data/table/Table.h"

namespace config {

const LadderTables& LadderData = declareTable<LadderTables>("LadderData");

std::string LadderTables::boxKey(int64_t zone, int64_t tier) {
    return fmt::format("{}_{}", zone, tier);
}

void LadderTables::checkReferences() const {
    keysAre(DATA3, "idx", &LadderGrade::idx);
    // Every score has a grade.
    if (DATA3.empty()) throw std::invalid_argument("LadderData.DATA3 has no grades");
    // Starting from 0 also refuses a negative first score; equal neighbouring scores pass.
    int lowest = 0;
    for (const auto& [idx, grade] : DATA3) {
        if (grade.jifen < lowest) detail::throwBadKey(DATA3.name(), idx, "has a lower score than the grade before it");
        lowest = grade.jifen;
    }
    for (const auto& [key, box] : DATA6) {
        bool known = false;
        for (const auto& [zone, row] : DATA2) {
            // A key is compared with built ones rather than taken apart: zone 2 and tier 3 make
            // "2_3". Grades of one tier repeat the same key harmlessly.
            for (const auto& [idx, grade] : DATA3) known = known || key == boxKey(zone, grade.lev);
        }
        if (!known) detail::throwBadKey(DATA6.name(), key, "is not a zone and a tier of the grades");
    }
}

}  // namespace config
