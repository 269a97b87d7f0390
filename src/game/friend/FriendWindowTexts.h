// The texts of the friend window and of the actions on a player, by id.
#pragma once

namespace game::FriendWindowTexts {

inline constexpr int kDelete = 904;
inline constexpr int kMore = 905;
inline constexpr int kApply = 908;
inline constexpr int kSearchTab = 910;
inline constexpr int kApplicationsTab = 911;
inline constexpr int kGuild = 912;     ///< "%s": the guild's name.
inline constexpr int kIntimacy = 913;  ///< "%s": the intimacy.
inline constexpr int kEmptySearch = 914;
inline constexpr int kOfflineFor = 915;  ///< "%s": how long.
inline constexpr int kAccept = 916;
inline constexpr int kRefuse = 917;
inline constexpr int kEnemyEvent = 918;  ///< "%s" "%s": how long ago, and where.
inline constexpr int kBlacklist = 922;
inline constexpr int kConfirmDelete = 925;  ///< "%s": the name.
inline constexpr int kNoGuild = 927;
inline constexpr int kAddFriend = 928;  ///< Applying to an enemy; shown disabled for a role of another server.
inline constexpr int kLevel = 931;      ///< "%s": the level.
inline constexpr int kNameLine = 933;   ///< "%s" "%s": the name, already escaped, and the level.
inline constexpr int kOfflineNameLine = 934;
inline constexpr int kPower = 936;
inline constexpr int kLongAgo = 937;

}  // namespace game::FriendWindowTexts
