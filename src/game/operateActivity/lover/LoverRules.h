// The rules of the lovers' counter that need no screen: how its rows make goods, what a row allows, and how long a
// bond has lasted.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/operateActivity/OperateActivityModel.h"

namespace game {

/// The rows of one goods, in the order of the description.
using LoverGoods = std::vector<OperateRow>;

/// For whom a row buys.
enum class LoverTarget { Self = 0, Partner = 1 };

namespace LoverRules {

/// The goods of types 1, 2, 3... in that order, up to the first type that no row has; each holds its rows in the
/// order of the description.
std::vector<LoverGoods> groupGoods(const std::vector<OperateRow>& rows);

/// A row's target, from its `value` {target, limit}; none for a value of another shape.
std::optional<LoverTarget> targetOf(const OperateRow& row);
/// A row's purchase limit; 0 (not on sale) for a value of another shape.
int64_t limitOf(const OperateRow& row);

/// The goods' row for a target; of several, the last; null when it has none.
const OperateRow* rowFor(const LoverGoods& goods, LoverTarget target);

/// Days begun since the bond began: 0 at its start, 1 for its first 86400 seconds after it, and so on.
int64_t daysTogether(int64_t beginTime, int64_t now);

}  // namespace LoverRules
}  // namespace game
