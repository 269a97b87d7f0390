// The texts of riding two on one mount, by id.
#pragma once

namespace game::DoubleSteedTexts {

inline constexpr int kEndRide = 1288;
inline constexpr int kRidingAlready = 1289;

}  // namespace game::DoubleSteedTexts
