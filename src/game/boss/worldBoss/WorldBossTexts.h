// The texts of the world bosses, by id.
#pragma once

namespace game::WorldBossTexts {

inline constexpr int kRules = 1490;
/// "%s已被击杀", with the boss's name.
inline constexpr int kKilled = 1480;
inline constexpr int kNotOpen = 1481;
inline constexpr int kSealTip = 3466;
inline constexpr int kNoResetItem = 3467;

}  // namespace game::WorldBossTexts
