// The texts of the scene and what moves in it, by id.
#pragma once

namespace game::SceneTexts {

inline constexpr int kNameIsRed = 24;
inline constexpr int kCannotWalkThere = 603;
inline constexpr int kEscorting = 2116;
inline constexpr int kGathering = 2601;

}  // namespace game::SceneTexts
