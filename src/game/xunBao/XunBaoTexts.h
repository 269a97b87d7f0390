// The texts of the treasure hunt, by id.
#pragma once

namespace game::XunBaoTexts {

/// (draws) The titles of the draw buttons.
inline constexpr int kDrawTimes = 3801;
/// (item, count) The price under a draw button.
inline constexpr int kDrawCost = 3802;
inline constexpr int kWinnersCaption = 3803;
/// (winner, group, prize) A recent winner's line.
inline constexpr int kWinnerLine = 3807;
/// (colour, item, count) One of the role's own prizes, as markup.
inline constexpr int kOwnPrizeLine = 3808;
inline constexpr int kRules = 3809;
/// (gold, draws) The question before a draw that costs gold; the draw events ask it too.
inline constexpr int kConfirmGoldDraw = 3822;

}  // namespace game::XunBaoTexts
