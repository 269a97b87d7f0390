// The recharge tiers that the kit is asked to pay for. The charge feature keeps them, and lends them to the kit from
// its source file:
//
//     const PayTierRegistration kPayTiers({.tiers = &keptTiers, .listFlag = &ChargeCtrl::chargeFlag});
//
// A registration counts for as long as it lives.
#pragma once

#include <map>

#include "sys/Registry.h"

namespace config {
struct ChargeTier;
}

namespace game {

/// By tier number.
using PayTierList = std::map<int, const config::ChargeTier*>;

struct PayTierHooks {
    /// The tiers of this edition; null while there is nobody that keeps them.
    const PayTierList* (*tiers)() = nullptr;
    /// The list that the setting "chargeFlag" names.
    int (*listFlag)() = nullptr;
};

/// The newest registration counts.
using PayTierRegistration = sys::Registration<PayTierHooks>;

namespace PayTiers {

/// Null for a tier number that the list lacks, and while nobody keeps the tiers.
const config::ChargeTier* find(int index);
/// Empty while nobody keeps the tiers.
const PayTierList& all();
int listFlag();

}  // namespace PayTiers
}  // namespace game
