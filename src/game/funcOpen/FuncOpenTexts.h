// The texts of newly opened functions, by id.
#pragma once

namespace game::FuncOpenTexts {

inline constexpr int kComingSoon = 12;
inline constexpr int kCountdown = 276;

}  // namespace game::FuncOpenTexts
