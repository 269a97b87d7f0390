// The texts of hiding what the scene shows, by id.
#pragma once

namespace game::ConcealTexts {

inline constexpr int kAll = 2501;
inline constexpr int kMonsters = 2502;
inline constexpr int kSceneEffects = 2503;
inline constexpr int kWeatherEffects = 2504;
inline constexpr int kOtherRoles = 2505;
inline constexpr int kOtherRolesEffects = 2506;

}  // namespace game::ConcealTexts
