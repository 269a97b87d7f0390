/*
 * Declares the guild battle table and finds the score row a player works towards.
 */
#include "data/cfg/GuildWarData.h"

#include <algorithm>

#include "data/table/Table.h"

namespace config {

const GuildWarTables& GuildWarData = declareTable<GuildWarTables>("GuildWarData");

const std::pair<const int, GuildWarTables::ScoreGain>* GuildWarTables::nextScoreGain(int64_t score) const {
    if (DATA1.empty()) return nullptr;
    // With keys 100 and 300, a score of 100 gives row 100, 101 gives 300, and 301 stays at 300.
    const auto next = std::ranges::find_if(DATA1, [score](const auto& row) { return row.first >= score; });
    return next == DATA1.end() ? &*std::prev(DATA1.end()) : &*next;
}

}  // namespace config
