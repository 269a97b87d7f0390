// The texts of the forbidden land's lobby, its reset popup and its scene panel, by id.
#pragma once

namespace game::JindiTexts {

inline constexpr int kLobbyRules = 3717;
inline constexpr int kBossDesc = 3718;
inline constexpr int kFloorTitle = 3719;    ///< (floor as a numeral word)
inline constexpr int kRespawnIn = 3720;     ///< (time left)
inline constexpr int kEntriesLabel = 3722;  ///< The label before "(count/total)".
inline constexpr int kPunishmentIn = 3723;  ///< (time left)
inline constexpr int kBossUp = 3724;
inline constexpr int kResetPrice = 3725;  ///< (gold)
inline constexpr int kSceneRules = 3726;

}  // namespace game::JindiTexts
