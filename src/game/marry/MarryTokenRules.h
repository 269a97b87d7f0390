// The arithmetic of the marriage token's tab: the intimacy tier that the couple has reached, the power that the
// tier's rate adds, and how full the step's bar is.
#pragma once

#include <cstdint>
#include <string>

#include "data/cfg/MarryData.h"

namespace game {

struct IntimacyTier {
    int rate = 0;       ///< Thousandths, of the highest tier reached.
    int reachedId = 0;  ///< 0 while none is reached.
    /// The first tier above; the last one when all are reached.
    const config::MarryTables::IntimacyTier* next = nullptr;
};

/// Walks the tiers in their order: a threshold at or below the intimacy is reached.
IntimacyTier intimacyTier(int64_t intimacy, const config::Rows<int, config::MarryTables::IntimacyTier>& tiers);

/// The power raised by the rate: floor(P + P x rate / 1000).
int64_t tokenPower(int64_t power, int rate);

/// The rate as a percentage, with one decimal only where it has one: 25 is "2.5%", 20 "2%".
std::string ratePercent(int rate);

/// How full the bar of a step is, 0 to 100. A step that needs no experience (or less) shows full rather than dividing
/// by nothing.
double stepPercent(int64_t exp, int64_t stepExp);

}  // namespace game
