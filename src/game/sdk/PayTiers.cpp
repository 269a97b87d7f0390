/*
 * Answers questions about the payment tiers through hooks that another part registers. The newest
 * registration is looked up on every call, and without one the answers are null, an empty list or
 * 0.
 */
#include "game/sdk/PayTiers.h"

namespace game {
namespace {

/// The newest registration's; none while nobody keeps the tiers.
PayTierHooks payTierHooks() {
    const PayTierHooks* const registered = sys::Registry<PayTierHooks>::newest();
    return registered ? *registered : PayTierHooks{};
}

const PayTierList* keptPayTiers() {
    // Both the hook and the list it returns may be missing.
    const auto tiers = payTierHooks().tiers;
    return tiers ? tiers() : nullptr;
}

}  // namespace

const config::ChargeTier* PayTiers::find(int index) {
    const PayTierList* tiers = keptPayTiers();
    if (!tiers) return nullptr;
    const auto found = tiers->find(index);
    return found == tiers->end() ? nullptr : found->second;
}

const PayTierList& PayTiers::all() {
    // Static, so that the returned reference stays valid after the call.
    static const PayTierList kNone;
    const PayTierList* tiers = keptPayTiers();
    return tiers ? *tiers : kNone;
}

int PayTiers::listFlag() {
    const auto flag = payTierHooks().listFlag;
    return flag ? flag() : 0;
}

}  // namespace game
