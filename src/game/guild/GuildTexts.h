// The texts of guilds, by id.
#pragma once

namespace game::GuildTexts {

inline constexpr int kNoGuild = 2718;
/// (the level): the guild opens at a level not yet reached.
inline constexpr int kLockedLevel = 47;
/// (the inviter, the guild)
inline constexpr int kInvite = 2458;
/// A new guild's first notice.
inline constexpr int kFirstNotice = 2469;

}  // namespace game::GuildTexts
