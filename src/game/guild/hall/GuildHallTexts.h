// The texts of the guild's donation, practice and holy pages, by id.
#pragma once

namespace game::GuildHallTexts {

inline constexpr int kTokensShort = 1212;
inline constexpr int kGoldAsk = 1213;
inline constexpr int kHolyMax = 1216;

}  // namespace game::GuildHallTexts
