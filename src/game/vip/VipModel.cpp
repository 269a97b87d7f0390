/*
 * Keeps the server's status of each level and picks levels from it, counting on the table's levels
 * running from 1 to its number of rows.
 */
#include "game/vip/VipModel.h"

#include <algorithm>

namespace game {

void VipModel::setVipLevelInfo(const proto::U12401& info) {
    for (const proto::U12401::Level& entry : info.list) _vipInfoList[entry.lev] = entry.status;
}

bool VipModel::isGiftHaveReceive(int level) const {
    const auto found = _vipInfoList.find(level);
    return found != _vipInfoList.end() && found->second == proto::U12401::kClaimed;
}

// With own level 5 and levels 1 to 3 claimed, this gives 4; own level 0 gives none.
std::optional<int> VipModel::firstUnclaimed(int ownLevel) const {
    const int last = std::min(ownLevel, getMaxVipLevel());
    for (int level = 1; level <= last; ++level) {
        if (!isGiftHaveReceive(level)) return level;
    }
    return std::nullopt;
}

int VipModel::withinTable(int level) const {
    // The inner max keeps the upper bound at 1 for an empty table, since clamp needs low <= high.
    return std::clamp(level, 1, std::max(getMaxVipLevel(), 1));
}

int VipModel::openingLevel(int ownLevel) const {
    const int shown = std::max(ownLevel, 1);
    if (!isGiftHaveReceive(shown)) return withinTable(shown);
    return levelAfterClaim(ownLevel);
}

int VipModel::levelAfterClaim(int ownLevel) const {
    if (const std::optional<int> waiting = firstUnclaimed(ownLevel)) return *waiting;
    return withinTable(std::min(ownLevel, getMaxVipLevel()) + 1);
}

}  // namespace game
