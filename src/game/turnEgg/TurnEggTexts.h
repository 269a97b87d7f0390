// The texts of the smash-egg event, by id.
#pragma once

namespace game::TurnEggTexts {

/// (twists) What a milestone asks.
inline constexpr int kTwistsNeeded = 3642;
/// (item, count) The price beside a twist button.
inline constexpr int kTwistCost = 3644;
/// (clock) The time that the event has left.
inline constexpr int kTimeLeft = 3645;
inline constexpr int kRules = 3646;
inline constexpr int kRulesTitle = 3647;
/// (yuanbao) The question before a twist that costs yuanbao.
inline constexpr int kConfirmTwist = 3648;
inline constexpr int kTooFewYuanbao = 3649;
/// (numeral) The result's button that twists again.
inline constexpr int kTwistAgain = 3650;

}  // namespace game::TurnEggTexts
