// The texts of the events that the operator schedules, by id.
#pragma once

namespace game::OperateActivityTexts {

/// (gold, turns) The question before a turn of the turntable that costs gold.
inline constexpr int kConfirmGoldTurn = 3676;
/// The claim button of a gift that several event pages show.
inline constexpr int kClaimGift = 2402;
/// The claim button of a reward row, which several event pages show.
inline constexpr int kClaim = 557;

}  // namespace game::OperateActivityTexts
