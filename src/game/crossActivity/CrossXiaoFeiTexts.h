// The texts of the cross-server consumption ranking, by id.
#pragma once

namespace game::CrossXiaoFeiTexts {

/// (rank) The own place.
inline constexpr int kOwnRank = 5303;
/// (amount) The own spending.
inline constexpr int kOwnSpending = 5304;
/// (rank, name, amount) A place of the board, on three lines.
inline constexpr int kBoardRow = 5305;
inline constexpr int kRuleContent = 5306;
/// The board has closed.
inline constexpr int kBoardClosed = 5307;

}  // namespace game::CrossXiaoFeiTexts
