/*
 * Builds the text keys of the artefact tables, derives the index from skin to artefact, and checks
 * that keys, ids and final rows agree. `findBySkin` finds nothing until `derive` has filled
 * `DATA2_2`.
 */
#include "data/cfg/FaqiData.h"

#include <map>

#include <fmt/format.h>

#include "data/table/Table.h"

namespace config {

const FaqiTables& FaqiData = declareTable<FaqiTables>("FaqiData");

std::string FaqiTables::starKey(int64_t id, int64_t step, int64_t star) {
    return fmt::format("{}_{}_{}", id, step, star);
}

std::string FaqiTables::stepKey(int64_t id, int64_t step) {
    return fmt::format("{}_{}", id, step);
}

const FaqiRow* FaqiTables::findBySkin(int64_t skinId) const {
    const Owner* owner = DATA2_2.find(skinId);
    return owner ? DATA2.find(owner->id) : nullptr;
}

void FaqiTables::derive() {
    DATA2_2.setName("FaqiData.DATA2_2");
    for (const auto& [id, row] : DATA2) DATA2_2[row.skin_id] = {id};
}

void FaqiTables::checkReferences() const {
    keysAre(DATA1, "id_step_star", [](const FaqiStar& row) { return starKey(row.id, row.step, row.star); });
    std::map<int, int> finals;
    for (const auto& [key, row] : DATA1) {
        refer("id", DATA2, row.id);
        if (!row.feedCost()) ++finals[row.id];
    }
    // The controller reads an artefact's top from its one row without a cost.
    for (const auto& [id, artefact] : DATA2) {
        // An artefact without a costless row reads as 0 here, so none fails just as two do.
        if (finals[id] != 1) detail::throwBadKey(DATA2.name(), id, "needs exactly one row of DATA1 without a cost");
    }
    // The bonus key "1_1" becomes "1_1_0", so each bonus needs the star-0 row of its step.
    for (const auto& [key, row] : DATA3) refer("id_step", DATA1, key + "_0");
}

}  // namespace config
