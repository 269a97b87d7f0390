// The texts of the guild battle.
#pragma once

namespace game::GuildBattleTexts {

inline constexpr int kRulesTitle = 2455;
inline constexpr int kRules = 2456;
/// Over a flag that the player cannot go for while carrying another.
inline constexpr int kCarrying = 2457;
/// The zone line, with the zone's number.
inline constexpr int kZone = 2465;

}  // namespace game::GuildBattleTexts
