// The texts of the team dungeon's team list and team views.
#pragma once

namespace game::MultiFubenTexts {

inline constexpr int kReady = 2555;          ///< The ready button of a member who is not ready.
inline constexpr int kCancelReady = 2556;    ///< The same button of one who is.
inline constexpr int kRecruit = 2558;        ///< The world recruit button once it may be pressed.
inline constexpr int kLeaveQuestion = 2570;  ///< Asked before the player leaves the team.
inline constexpr int kRecruitSent = 2571;

}  // namespace game::MultiFubenTexts
