// The texts of the welfare hall's reward pages and of the seven-day window.
#pragma once

namespace game::WelfarePagesTexts {

inline constexpr int kCellDay = 65;          ///< A calendar cell's label, with its number.
inline constexpr int kTierDays = 2404;       ///< A tier's caption, with the sign-ins that reach it.
inline constexpr int kSecondNotOpen = 2405;  ///< The second claim of the day is not open yet.

}  // namespace game::WelfarePagesTexts
