/*
 * Sorts reward rows into groups by what can still be claimed, then by a number within the group,
 * and finds the day a daily recharge row waits for. The sorts are stable, so rows that tie keep
 * their incoming order.
 */
#include "game/operateActivity/ChargePageRules.h"

#include <algorithm>
#include <limits>

#include "game/common/ClaimRow.h"

namespace game {
namespace {

ClaimState stateOf(const OperateRow& row) {
    return claimStateOf(row.his, row.canGet);
}

}  // namespace

void sortTimedBags(std::vector<OperateRow>& rows) {
    std::ranges::stable_sort(rows, claimOrder(stateOf, &OperateRow::lib_id));
}

void sortTotalCharge(std::vector<OperateRow>& rows) {
    // Only rows of one state meet the key, so it may differ by state.
    const auto key = [](const OperateRow& row) {
        if (stateOf(row) == ClaimState::Locked) return int64_t{row.lib_id};
        // A row whose total is unknown goes behind the others of its state.
        return row.valueNumber().value_or(std::numeric_limits<int64_t>::max());
    };
    std::ranges::stable_sort(rows, claimOrder(stateOf, key));
}

void sortJifen(std::vector<OperateRow>& rows) {
    std::ranges::stable_sort(rows, [](const OperateRow& a, const OperateRow& b) {
        if (a.his != b.his) return b.his;
        return a.lib_id < b.lib_id;
    });
}

int64_t dueDay(std::optional<int64_t> rowAmount, int64_t amount, int64_t days) {
    // With 100 recharged today and 3 days counted, a row of 60 is due on day 3 and a row of 200 on
    // day 4.
    return rowAmount && *rowAmount <= amount ? days : days + 1;
}

}  // namespace game
