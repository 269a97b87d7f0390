// The texts of the guild's donation, practice and holy pages, by id.
#pragma once

namespace game::GuildHallTexts {

inline constexpr int kGoldShort = 236;
inline constexpr int kTokensShort = 1212;
inline constexpr int kGoldAsk = 1213;
inline constexpr int kHolyMax = 1216;

}  // namespace game::GuildHallTexts
