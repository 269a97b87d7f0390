// Whether the role can pay.
#pragma once

#include "data/cfg/Records.h"

namespace util::Tools {

// When the role lacks the amount, these two offer the recharge screen.

/// Counts unbound gold only.
bool checkDiamond(int64_t amount);
/// Counts bound gold too.
bool checkGold(int64_t amount);

bool isEnough(const config::ItemAmount& cost);
bool isEnoughByList(const config::Losses& costs);

}  // namespace util::Tools
