// The texts of the escort, by id.
#pragma once

#include <array>

namespace game::ConvoyTexts {

/// The names of the paintings' colours 3 to 6, as the target picker shows them.
inline constexpr std::array kColorNames{2106, 2107, 2108, 2109};
inline constexpr int kRules = 2112;
inline constexpr int kBlessingOneself = 2118;
/// (experience) A painting card's line.
inline constexpr int kCardExp = 2120;
/// Asked before an escort that starts outside the double-escort period.
inline constexpr int kNotDoubled = 2122;
inline constexpr int kAbandoned = 2123;
/// All of the day's escorts are used.
inline constexpr int kEscortsUsedUp = 2114;
/// Asked before an escort of a painting below the highest colour.
inline constexpr int kNotTopColor = 2126;

}  // namespace game::ConvoyTexts
