// The one cost that counts of a growth row's list of costs, which the advancement lines and their god books read.
#pragma once

#include <optional>

#include "data/cfg/Records.h"

namespace game {

/// The first cost of a list, the only one that counts; none for an empty list.
std::optional<config::ItemAmount> firstCost(const config::Losses& losses);

}  // namespace game
