// Whether the role can pay.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/cfg/Records.h"

namespace util::Tools {

// When the role lacks the amount, these two offer the recharge screen.

/// Counts unbound gold only.
bool checkDiamond(int64_t amount);
/// Counts bound gold too.
bool checkGold(int64_t amount);

/// Spends unbound gold after asking: offers the recharge screen instead while the role lacks `amount`, else asks
/// `question` (which a `key` lets the player silence for the day) and runs `spend` on yes.
void spendUnboundGold(int64_t amount, std::string question, std::function<void()> spend, std::string key = {});

/// The sheet of the two golds' icons.
inline constexpr std::string_view kGoldIconSheet = "res/newui/common.csprite";
/// The icon of a price in gold ("icon_sycee.png") or bound gold ("bindWing.png") by the price's `base_id`; none for
/// any other currency.
std::optional<std::string_view> goldIconFrame(int64_t baseId);

bool isEnough(const config::ItemAmount& cost);
bool isEnoughByList(const config::Losses& costs);

}  // namespace util::Tools
