// The texts of the war between guilds.
#pragma once

#include <array>

namespace game::GuildWarTexts {

inline constexpr int kTitle = 3251;
/// The three tiers' descriptions before the guilds are placed.
inline constexpr std::array kTierDescs{3254, 3255, 3256};
inline constexpr int kRules = 3257;
inline constexpr int kConfirmSupport = 3262;  ///< The guild's name.
inline constexpr int kFightPower = 3271;      ///< A guild's combat power.

inline constexpr int kToTotem = 2653;     ///< A link.
inline constexpr int kNoHolder = 3263;    ///< In place of the guild that holds the totem.
inline constexpr int kGuildLine = 3264;   ///< A guild's name and its towers.
inline constexpr int kNextReward = 3265;  ///< The score that the reward asks.

inline constexpr int kLookoutPlace = 3276;  ///< Before the place's number.

}  // namespace game::GuildWarTexts
