// The texts of the treasure hunt, by id. Its price line is the result screens' `SettlementTexts::kDrawCost`, and a line
// of its own record the draws' `CommonTexts::kPrizeNotice`.
#pragma once

namespace game::XunBaoTexts {

/// (draws) The titles of the draw buttons.
inline constexpr int kDrawTimes = 3801;
inline constexpr int kWinnersCaption = 3803;
/// (winner, group, prize) A recent winner's line.
inline constexpr int kWinnerLine = 3807;
inline constexpr int kRules = 3809;
/// (gold, draws) The question before a draw that costs gold; the draw events ask it too.
inline constexpr int kConfirmGoldDraw = 3822;

}  // namespace game::XunBaoTexts
