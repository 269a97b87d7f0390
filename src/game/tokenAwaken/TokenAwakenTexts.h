// The texts of token awakening, by id. The claim button's title is the achievements' own.
#pragma once

namespace game::TokenAwakenTexts {

inline constexpr int kLockedGroup = 143;
inline constexpr int kClaimed = 2064;

}  // namespace game::TokenAwakenTexts
