// The texts of the result screens, by id.
#pragma once

namespace game::SettlementTexts {

/// (signed points) The ladder fight's points line.
inline constexpr int kLadderWon = 5428;
inline constexpr int kLadderLost = 5427;
/// (time hung, time left), (level then, level now), (experience): the offline hang's summary.
inline constexpr int kHookTimes = 1265;
inline constexpr int kHookLevels = 1264;
inline constexpr int kHookExp = 1263;
/// (experience) The escort's and the peach garden's experience lines.
inline constexpr int kEscortExp = 2121;
/// (experience, the privilege card's fifth of it)
inline constexpr int kEscortExpWithCard = 2125;
inline constexpr int kPeachExp = 1109;
/// The board game's caption when it shows the offline hang's reward.
inline constexpr int kOfflineCaption = 1612;
/// (item, count) The cost of drawing again; (points) what the draw earned.
inline constexpr int kDrawCost = 3802;
inline constexpr int kEventDrawCost = 3812;
inline constexpr int kDrawPoints = 3805;
/// (draws) The draw-again button of the treasure hunt and of a draw event; the turntable's own.
inline constexpr int kDrawAgain = 3806;
inline constexpr int kEventDrawAgain = 3813;
inline constexpr int kTurnAgain = 3675;
/// The share boss's reward captions: the owner's damage reward, a helper's reward; and the assists left.
inline constexpr int kShareBossHurtReward = 1502;
inline constexpr int kShareBossHelpReward = 1503;
inline constexpr int kShareBossHelpsLeft = 1501;

}  // namespace game::SettlementTexts
