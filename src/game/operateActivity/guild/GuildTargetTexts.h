// The texts of the guild target page, by id.
#pragma once

namespace game::GuildTargetTexts {

/// The founding target.
inline constexpr int kFounded = 1165;
/// The targets with a threshold: elders, members and level, each formatted with it.
inline constexpr int kElders = 3819;
inline constexpr int kMembers = 3820;
inline constexpr int kLevel = 3821;

}  // namespace game::GuildTargetTexts
