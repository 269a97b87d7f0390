// What a reset of the forbidden land's entries costs and how many the VIP levels allow. The price follows only which
// reset of the day it is; the VIP level sets how many may be bought.
#pragma once

#include <cstdint>
#include <optional>

#include "data/proto/proto_316.h"

namespace game {

struct JindiResetOffer {
    int allowance = 0;  ///< Resets a day at the player's level; 0 for a level that the table lacks.
    int made = 0;       ///< Resets bought today.
    /// The price in gold of the next reset; none when none is left to buy, the entries are not known yet, or the
    /// table prices no further reset.
    std::optional<int64_t> price;
    int left = 0;  ///< Never below 0, even when more were bought than the level now allows.
    /// The first higher level that allows more resets; none at the top or when no level does.
    std::optional<int> nextVip;
    int nextAllowance = 0;
    int nextLeft = 0;
};

/// The resets a day that VIP level `vip` allows; 0 for a level that the table lacks.
int jindiResetAllowance(int vip);
/// The first level from `vip` up that allows more than `allowed` resets.
std::optional<int> jindiNextVip(int vip, int allowed);
JindiResetOffer jindiResetOffer(int vip, const std::optional<proto::U31608>& entries);

}  // namespace game
