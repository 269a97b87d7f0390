/*
 * Declares the achievement tables and checks that token groups point to awards and rewards to
 * items.
 */
#include "data/cfg/AchievementData.h"

#include "data/cfg/ItemData.h"
#include "data/table/Table.h"

namespace config {

const AchievementTables& AchievementData = declareTable<AchievementTables>("AchievementData");

void AchievementTables::checkReferences() const {
    keysAre(group, "group", &TokenGroupRow::group);
    for (const auto& [number, row] : group) {
        // A group's `id` names its award in `token`; the group's own number is the key.
        if (!token.contains(row.id)) detail::throwBadKey(group.name(), number, "has an award that is not in token");
    }
}

void AchievementRow::Reward::checkReferences() const {
    refer("base_id", ItemData.DATA1, base_id);
}

}  // namespace config
