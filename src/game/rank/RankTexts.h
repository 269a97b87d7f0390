// The texts of the rank window, by id.
#pragma once

namespace game::RankTexts {

inline constexpr int kCannotWorshipSelf = 142;
inline constexpr int kRankTitle = 1452;
inline constexpr int kGuildTitle = 2203;
inline constexpr int kPowerTitle = 2204;
inline constexpr int kLevelTitle = 2205;
inline constexpr int kNoGuild = 2207;
/// The titles of the growth lines' two columns, the line's stage name and its stage, from the mount on.
inline constexpr int kFirstLineTitle = 2210;
inline constexpr int kTowerTitle = 2225;
inline constexpr int kCharmTitle = 2226;

}  // namespace game::RankTexts
