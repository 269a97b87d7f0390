// The texts of the activity hall, by id.
#pragma once

namespace game::ActiveHallTexts {

inline constexpr int kOpenDays = 1806;
inline constexpr int kMergeDays = 1807;
inline constexpr int kWeekdays = 1902;
inline constexpr int kEveryDay = 1903;
inline constexpr int kSunday = 1905;  ///< Not the numeral seven, which the 7 of the week would give.

}  // namespace game::ActiveHallTexts
