// The texts of the rune window.
#pragma once

namespace game::FuwenOverTexts {

inline constexpr int kAcquisitionLink = 3901;  ///< A link, with the hole as its value.
inline constexpr int kLayerLocked = 3905;
inline constexpr int kSuccessRate = 3909;

}  // namespace game::FuwenOverTexts
