/*
 * Turns server numbers or model flags into one of three claim states, which then decide both a
 * row's place in a list and the look of its widgets.
 */
#include "game/common/ClaimRow.h"

#include "game/base/LayoutOwner.h"
#include "util/tools/RedPoint.h"

namespace game {

namespace {

constexpr int kServerClaimable = 0;
constexpr int kServerClaimed = 2;

}  // namespace

ClaimState claimStateOf(int serverState) {
    switch (serverState) {
        case kServerClaimable: return ClaimState::Claimable;
        case kServerClaimed: return ClaimState::Claimed;
        default: return ClaimState::Locked;
    }
}

ClaimState claimStateOf(bool claimed, bool claimable) {
    if (claimed) return ClaimState::Claimed;
    return claimable ? ClaimState::Claimable : ClaimState::Locked;
}

int claimRank(ClaimState state) {
    switch (state) {
        case ClaimState::Claimable: return 0;
        case ClaimState::Locked: return 1;
        case ClaimState::Claimed: return 2;
    }
    // Reached only by a value outside the enumerators, which sorts with the locked rows.
    return 1;
}

void showClaimState(const LayoutOwner& row, ClaimState state, const ClaimRowParts& parts) {
    const bool isLocked = state == ClaimState::Locked;
    const bool hasGoto = !parts.gotoButton.empty();
    engine::Widget& button = row.widget(parts.button);
    // A go-to button takes the claim button's place while locked, whatever `parts.locked` says.
    const bool showsLocked = !hasGoto && parts.locked != ClaimRowParts::Locked::Hidden;
    button.setVisible(state == ClaimState::Claimable || (isLocked && showsLocked));
    button.setEnabled(state == ClaimState::Claimable || (isLocked && parts.locked == ClaimRowParts::Locked::Usable));
    // Brightness is touched only in the dimmed style, and set both ways so that a row redrawn as
    // claimable loses its grey.
    if (parts.locked == ClaimRowParts::Locked::Dimmed) button.setBright(!isLocked);
    util::Tools::addRedPoint(button, parts.dot && state == ClaimState::Claimable);
    if (hasGoto) row.setVisible(parts.gotoButton, isLocked);
    // The stamp and the go-to button are optional, so an empty name is never looked up.
    if (!parts.stamp.empty()) row.setVisible(parts.stamp, state == ClaimState::Claimed);
}

}  // namespace game
