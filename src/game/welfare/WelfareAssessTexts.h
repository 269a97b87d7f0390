// The texts of the rating, fan-page and share tabs, by id.
#pragma once

namespace game::WelfareAssessTexts {

inline constexpr int kClaim = 1065;
inline constexpr int kRateGo = 2864;
inline constexpr int kFanGo = 2865;
inline constexpr int kRateTitle = 2866;
inline constexpr int kFanTitle = 2867;
inline constexpr int kShareGo = 2422;
/// The quote that goes with a shared page.
inline constexpr int kShareQuote = 2421;

}  // namespace game::WelfareAssessTexts
