/*
 * Declares the arena's tables and checks their keys against the rank, count or id in the rows.
 */
#include "data/cfg/ArenaData.h"

#include "data/table/Table.h"

namespace config {

const ArenaTables& ArenaData = declareTable<ArenaTables>("ArenaData");

void ArenaTables::checkReferences() const {
    keysAre(rank_reward, "rank", &ArenaRankRewardRow::rank);
    keysAre(buy_count, "count", &ArenaBuyCountRow::count);
    keysAre(reward, "id", &ArenaRewardRow::id);
}

}  // namespace config
