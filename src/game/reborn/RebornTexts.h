// The texts of the death and revival window, by id.
#pragma once

namespace game::RebornTexts {

inline constexpr int kKilledBy = 451;
inline constexpr int kReviveByItem = 452;
inline constexpr int kReviveFree = 453;
inline constexpr int kDied = 454;
inline constexpr int kCountdown = 455;
inline constexpr int kReviveByGold = 456;
inline constexpr int kConfirmGold = 459;
inline constexpr int kKeepsLayer = 460;
inline constexpr int kDropsLayer = 461;
inline constexpr int kReviveAtTotem = 3258;
inline constexpr int kReviveAtCamp = 3259;
inline constexpr int kWarCountdownWithTotems = 3260;
inline constexpr int kWarCountdown = 3261;

}  // namespace game::RebornTexts
