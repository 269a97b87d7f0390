// The texts of the main screen's own panels, by id.
#pragma once

#include <array>

namespace game::MainTexts {

inline constexpr int kPlaceholder = 11;
inline constexpr int kStarts = 144;
/// Of the attack modes 1 to 4: peace, team, guild, all.
inline constexpr std::array kAttackModes{260, 261, 262, 264};
inline constexpr int kAddFriend = 268;
inline constexpr int kTimeLeft = 272;
inline constexpr int kUntimed = 273;
inline constexpr int kIsFriend = 903;
inline constexpr int kBlacklistQuestion = 926;
inline constexpr int kOpensAtLevel = 1808;
inline constexpr int kGrowLine = 2911;
inline constexpr int kTotemAchievement = 2929;

}  // namespace game::MainTexts
