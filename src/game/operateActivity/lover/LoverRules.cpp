/*
 * Groups the counter's rows into goods and reads a row's target and limit from its value list. The
 * functions keep no state, and unreadable values become none or 0.
 */
#include "game/operateActivity/lover/LoverRules.h"

#include <algorithm>
#include <map>

namespace game::LoverRules {
namespace {

constexpr int64_t kDaySeconds = 86400;

}  // namespace

std::vector<LoverGoods> groupGoods(const std::vector<OperateRow>& rows) {
    // One pass over the rows, however many the server sends.
    std::map<int64_t, LoverGoods> byType;
    for (const OperateRow& row : rows) {
        if (const std::optional<int64_t> type = row.typeNumber()) byType[*type].push_back(row);
    }
    std::vector<LoverGoods> goods;
    // Types are taken from 1 up to the first gap: types 1, 2 and 4 give two goods, and 4 is left
    // out.
    for (int64_t type = 1;; ++type) {
        const auto found = byType.find(type);
        if (found == byType.end()) return goods;
        goods.push_back(std::move(found->second));
    }
}

std::optional<LoverTarget> targetOf(const OperateRow& row) {
    const std::optional<int64_t> target = wholeNumberOf(row.value[1]);
    if (target == 0) return LoverTarget::Self;
    if (target == 1) return LoverTarget::Partner;
    return std::nullopt;
}

int64_t limitOf(const OperateRow& row) {
    return std::max<int64_t>(wholeNumberOf(row.value[2]).value_or(0), 0);
}

const OperateRow* rowFor(const LoverGoods& goods, LoverTarget target) {
    const OperateRow* found = nullptr;
    for (const OperateRow& row : goods) {
        // The last matching row wins. The pointer leads into goods, which must outlive it.
        if (targetOf(row) == target) found = &row;
    }
    return found;
}

int64_t daysTogether(int64_t beginTime, int64_t now) {
    const int64_t seconds = now - beginTime;
    if (seconds <= 0) return 0;
    // Rounds up to whole days: 1 second gives 1, 86400 give 1, 86401 give 2.
    return (seconds + kDaySeconds - 1) / kDaySeconds;
}

}  // namespace game::LoverRules
