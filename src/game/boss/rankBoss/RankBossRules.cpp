/*
 * Pure calculations on the boss list: hp share, order, lookup and choice. They touch no widget,
 * and the time comes in as a parameter, so the results depend only on the arguments and the config
 * table.
 */
#include "game/boss/rankBoss/RankBossRules.h"

#include <algorithm>
#include <climits>

#include "data/cfg/LevBossData.h"

namespace game::rank_boss {

int64_t hpPercent(uint32_t hp, uint32_t maxHp) {
    constexpr int64_t kFull = 100;
    if (hp == 0 || maxHp == 0) return kFull;
    // Widened before multiplying, since hp times 100 can exceed 32 bits. 1 of 3 gives 33, and 1 of
    // 1000 gives 0.
    return int64_t{hp} * kFull / maxHp;
}

int shownStep(const config::LevBossRow& row) {
    return std::max(row.step, 1);
}

int stepOf(uint32_t bossId) {
    const config::LevBossRow* row = config::LevBossData.DATA1.find(static_cast<int>(bossId));
    return row ? row->step : INT_MAX;
}

void sortByStep(std::vector<RankBossEntry>& list) {
    // Stable, so bosses of the same step keep the order in which the server sent them.
    std::stable_sort(list.begin(), list.end(), [](const RankBossEntry& a, const RankBossEntry& b) {
        return stepOf(a.boss_id) < stepOf(b.boss_id);
    });
}

int placeOf(const std::vector<RankBossEntry>& list, uint32_t bossId) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const RankBossEntry& e) { return e.boss_id == bossId; });
    // 0 stands for absent, so the third entry gives 3 and callers subtract 1 to index.
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

const RankBossEntry* chooseEntry(const std::vector<RankBossEntry>& list, std::optional<uint32_t> wanted) {
    if (list.empty()) return nullptr;
    if (wanted) {
        if (const int place = placeOf(list, *wanted)) return &list[static_cast<size_t>(place - 1)];
    }
    return &list.front();
}

bool isDead(const proto::RankBossState& boss, int64_t serverTime) {
    // The subtraction is done in 64 bits, so a past return goes negative instead of wrapping. At
    // the very second of the return the boss counts as alive.
    return int64_t{boss.reborn_ts} - serverTime > 0;
}

}  // namespace game::rank_boss
