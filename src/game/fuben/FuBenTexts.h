// The texts of the dungeons, by id.
#pragma once

namespace game::FuBenTexts {

inline constexpr int kNoEntryWhileEscorting = 2115;
inline constexpr int kExpTitle = 1061;
inline constexpr int kAdvanceTitle = 1105;
inline constexpr int kStoryTitle = 1091;
inline constexpr int kVipTitle = 1106;
/// The button of a won run's result screen, in the dungeon and on the field.
inline constexpr int kLeaveDungeon = 1073;
inline constexpr int kConfirm = 1171;

}  // namespace game::FuBenTexts
