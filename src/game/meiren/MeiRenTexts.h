// The beauty window's texts.
#pragma once

namespace game::MeiRenTexts {

inline constexpr int kOwnedTitle = 3209;
inline constexpr int kNotOwnedTitle = 3210;
inline constexpr int kStarTitleSuffix = 3217;

}  // namespace game::MeiRenTexts
