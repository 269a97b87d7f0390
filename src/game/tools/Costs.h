// Whether the role can pay.
#pragma once

#include <functional>
#include <string>

#include "data/cfg/Records.h"

namespace util::Tools {

// When the role lacks the amount, these two offer the recharge screen.

/// Counts unbound gold only.
bool checkDiamond(int64_t amount);
/// Counts bound gold too.
bool checkGold(int64_t amount);

/// Spends unbound gold after asking: offers the recharge screen instead while the role lacks `amount`, else asks
/// `question` (which a `key` lets the player silence for the day) and runs `spend` on yes.
void spendDiamond(int64_t amount, std::string question, std::function<void()> spend, std::string key = {});

bool isEnough(const config::ItemAmount& cost);
bool isEnoughByList(const config::Losses& costs);

}  // namespace util::Tools
