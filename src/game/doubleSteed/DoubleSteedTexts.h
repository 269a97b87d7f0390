// The texts of riding two on one mount, by id.
#pragma once

namespace game::DoubleSteedTexts {

inline constexpr int kInvite = 1286;
inline constexpr int kEndRide = 1288;
inline constexpr int kRidingAlready = 1289;
inline constexpr int kRideAlong = 1290;
inline constexpr int kInvited = 1291;

}  // namespace game::DoubleSteedTexts
