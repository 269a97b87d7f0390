// The texts of sitting in meditation, by id.
#pragma once

namespace game::SitTexts {

inline constexpr int kTime = 1281;
inline constexpr int kExp = 1282;
inline constexpr int kAlone = 1283;
inline constexpr int kDouble = 1284;
inline constexpr int kAccept = 1285;

}  // namespace game::SitTexts
