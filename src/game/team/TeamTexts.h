// The texts of teams, by id.
#pragma once

namespace game::TeamTexts {

inline constexpr int kCreate = 1002;
inline constexpr int kQuickJoin = 1003;
inline constexpr int kTwoMembers = 1015;  ///< The bonus lines, with `kActive` after the one that holds.
inline constexpr int kThreeMembers = 1016;
inline constexpr int kApplications = 1023;
inline constexpr int kLeave = 1024;
inline constexpr int kInvite = 1027;
inline constexpr int kActive = 1029;
inline constexpr int kApply = 1030;
inline constexpr int kAccept = 1031;
inline constexpr int kInvitations = 1035;
inline constexpr int kBlacklisted = 1037;  ///< (the member's name)
inline constexpr int kLocked = 1038;       ///< The team window is not open yet.
inline constexpr int kDungeonInvitations = 2567;
inline constexpr int kDungeonSize = 2573;

}  // namespace game::TeamTexts
