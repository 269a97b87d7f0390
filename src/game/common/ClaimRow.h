// A reward row that is claimed once: locked until its goal is met, then claimable, with a red dot on its button, then
// claimed, with its stamp in place of the button. Lists of such rows share one order: claimable first, then those
// still locked, then the claimed ones.
//
//     std::ranges::stable_sort(rows, claimOrder([](const Tier& tier) { return tier.state; }, &Tier::value));
//
// A key may differ by state, since only rows of one state are compared by it: claimable and claimed rows by their
// goal, locked ones by their lib, say.
//     showClaimState(*this, row.state, {.button = "getChargeBtn", .stamp = "gotImg", .gotoButton = "gotoBtn"});
#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class LayoutOwner;

enum class ClaimState { Locked, Claimable, Claimed };

/// In the numbers that most events send: 0 claimable, 2 claimed, anything else (1 goal not met, -1 no claim at all)
/// locked.
ClaimState claimStateOf(int serverState);
/// From the two flags that a model keeps on a row (`his`, `canGet`); a claimed row is claimed whatever else it says.
ClaimState claimStateOf(bool claimed, bool claimable);

/// Smaller first: claimable 0, locked 1, claimed 2.
int claimRank(ClaimState state);

/// Orders rows by their state, and rows of one state by `keyOf`, smallest first.
template <class StateOf, class KeyOf>
auto claimOrder(StateOf stateOf, KeyOf keyOf) {
    return [stateOf, keyOf](const auto& a, const auto& b) {
        const int rankA = claimRank(std::invoke(stateOf, a));
        const int rankB = claimRank(std::invoke(stateOf, b));
        if (rankA != rankB) return rankA < rankB;
        return std::invoke(keyOf, a) < std::invoke(keyOf, b);
    };
}

/// The rows in that order, for a state that is dear to work out, such as a model's rule over a guild: `stateOf` runs
/// once for each row, and rows of one state keep their order among themselves where `keyOf` ties.
template <class Row, class StateOf, class KeyOf>
std::vector<Row> sortedByClaim(std::vector<Row> rows, StateOf stateOf, KeyOf keyOf) {
    struct Ranked {
        ClaimState state;
        Row row;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(rows.size());
    for (Row& row : rows) {
        const ClaimState state = std::invoke(stateOf, std::as_const(row));
        ranked.push_back({state, std::move(row)});
    }
    std::ranges::stable_sort(
        ranked, claimOrder(&Ranked::state, [&keyOf](const Ranked& one) { return std::invoke(keyOf, one.row); }));
    rows.clear();
    for (Ranked& one : ranked) rows.push_back(std::move(one.row));
    return rows;
}

struct ClaimRowParts {
    enum class Locked {
        Disabled,  ///< The claim button shows, disabled.
        Dimmed,    ///< The claim button shows, disabled and grey.
        Hidden,    ///< Nothing shows but the go-to button, if any.
        Usable,    ///< The claim button shows, enabled, and its handler leads the player on (to the recharge, say).
    };

    std::string_view button = "getBtn";
    std::string_view stamp = "gotImg";  ///< Empty for a row without one.
    std::string_view gotoButton;        ///< Shown while locked, in place of the claim button.
    Locked locked = Locked::Disabled;
    bool dot = true;  ///< A red dot on the claim button while it can claim.
};

/// Draws the row's button, red dot and stamp for the state.
void showClaimState(const LayoutOwner& row, ClaimState state, const ClaimRowParts& parts = {});

}  // namespace game
