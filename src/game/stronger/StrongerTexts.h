// The texts of the become-stronger guide, by id.
#pragma once

namespace game::StrongerTexts {

inline constexpr int kNoneToday = 296;
inline constexpr int kOverToday = 297;
inline constexpr int kDoneToday = 1809;
inline constexpr int kNotOpen = 1810;

}  // namespace game::StrongerTexts
