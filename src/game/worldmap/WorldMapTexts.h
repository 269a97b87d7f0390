// The texts of the world map, by id.
#pragma once

namespace game::WorldMapTexts {

inline constexpr int kNoSmallMap = 147;
inline constexpr int kMonsters = 601;
inline constexpr int kNpcs = 602;
inline constexpr int kNotAFieldMap = 605;

}  // namespace game::WorldMapTexts
