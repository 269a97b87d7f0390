// The texts of guilds, by id.
#pragma once

namespace game::GuildTexts {

inline constexpr int kNoGuild = 2718;

}  // namespace game::GuildTexts
