// The texts of tasks, their panels and windows, by id.
#pragma once

namespace game::TaskTexts {

inline constexpr int kLevelTooLow = 25;
inline constexpr int kLevelLock = 400;
inline constexpr int kLevelLockHint = 401;
inline constexpr int kQuickOne = 411;
inline constexpr int kQuickAll = 412;
inline constexpr int kRewardCountdown = 413;
inline constexpr int kPlayerSpeaker = 421;

}  // namespace game::TaskTexts
