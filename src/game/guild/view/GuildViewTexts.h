// The texts of the guild window, the guild list, founding, renaming and the information page, by id.
#pragma once

namespace game::GuildViewTexts {

inline constexpr int kNoName = 1151;
inline constexpr int kLevelTooLow = 1153;
inline constexpr int kBoundGoldShort = 1154;
inline constexpr int kQuickApply = 1155;  ///< The quick-join button's title while and after it rests.
inline constexpr int kGuildLevel = 1176;  ///< One number: the guild's level.
inline constexpr int kApply = 1177;
inline constexpr int kImpeachCost = 1242;  ///< One number: the gold it costs.
inline constexpr int kVacantPost = 2459;
inline constexpr int kTopLevel = 2467;  ///< After the slash, in place of the next level's experience.

}  // namespace game::GuildViewTexts
