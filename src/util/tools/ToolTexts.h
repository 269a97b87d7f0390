// The texts with which numbers, times, levels and qualities are spelt, by id.
#pragma once

#include <array>

#include "data/cfg/TextRange.h"

namespace util::ToolTexts {

inline constexpr config::TextRange kNumerals{51, 10};  ///< One to ten.
inline constexpr int kZero = 62;
/// Day, hour, minute, second, short and long.
inline constexpr config::TextRange kShortUnits{213, 4};
inline constexpr config::TextRange kLongUnits{246, 4};
inline constexpr int kJustOffline = 237;
inline constexpr int kHoursOffline = 238;
inline constexpr int kDaysOffline = 239;
inline constexpr int kStepLevel = 240;
inline constexpr int kPlainLevel = 241;
/// (time left) The countdown of an event to its end.
inline constexpr int kEventTimeLeft = 3625;
/// (year, month, day) A day of the calendar.
inline constexpr int kDate = 3612;
/// The expiry line of an appearance or a title, before its date, and the template of that date (see `formatDate`).
inline constexpr int kExpiryLine = 1355;
inline constexpr int kExpiryDate = 1356;
/// Of the qualities 1 to 6.
inline constexpr std::array kQualities{284, 253, 254, 255, 256, 257};

}  // namespace util::ToolTexts
