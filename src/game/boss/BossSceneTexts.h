// The texts of the boss scene's bar, by id.
#pragma once

namespace game::BossSceneTexts {

inline constexpr int kShareTitle = 1120;
inline constexpr int kRankTitle = 1121;
inline constexpr int kWorldTitle = 1125;
inline constexpr int kJindiTitle = 3727;
inline constexpr int kLeaveShare = 1513;
inline constexpr int kLeaveRank = 1514;

}  // namespace game::BossSceneTexts
