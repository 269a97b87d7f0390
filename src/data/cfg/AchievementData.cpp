#include "data/cfg/AchievementData.h"

#include "data/cfg/ItemData.h"
#include "data/table/Table.h"

namespace config {

const AchievementTables& AchievementData = declareTable<AchievementTables>("AchievementData");

void AchievementRow::Reward::checkReferences() const {
    refer("base_id", ItemData.DATA1, base_id);
}

}  // namespace config
