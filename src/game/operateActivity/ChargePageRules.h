// The orders of the rows of the gift bag, total charge and points pages, and the day that a daily recharge row waits
// for. Each page orders its own copy of the model's rows.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/operateActivity/OperateActivityModel.h"

namespace game {

/// The event of a reward row's lib, which is the event times 10000 and the row's number.
constexpr uint32_t eventOfLib(uint32_t lib) {
    return lib / 10000;
}

/// Gift bags: those the player can buy now, then the others, then the sold-out ones; each group by lib.
void sortTimedBags(std::vector<OperateRow>& rows);

/// Total charge: the claimable rows, then those below their total, then the claimed ones. Claimable and claimed rows
/// go by their total, smaller first; rows below it by lib.
void sortTotalCharge(std::vector<OperateRow>& rows);

/// Points rewards: those with claims left first, the exhausted ones after them; each group by lib.
void sortJifen(std::vector<OperateRow>& rows);

/// Daily recharge: the day whose recharge a row with this amount waits for, with `amount` recharged today and `days`
/// counted. A row whose amount has been reached is due on the days counted, any other on the next day; a row whose
/// amount is unknown never counts as reached.
int64_t dueDay(std::optional<int64_t> rowAmount, int64_t amount, int64_t days);

}  // namespace game
