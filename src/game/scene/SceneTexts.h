// The texts of the scene and what moves in it, by id.
#pragma once

#include "data/cfg/TextRange.h"

namespace game::SceneTexts {

inline constexpr int kNameIsRed = 24;
inline constexpr int kCannotWalkThere = 603;
inline constexpr int kEscorting = 2116;
inline constexpr int kGathering = 2601;
inline constexpr int kStranger = 245;  ///< In place of a name that is hidden.
/// Wife and beloved wife, husband and beloved husband, over a married figure's name.
inline constexpr config::TextRange kMarriageTitles{3391, 4};

}  // namespace game::SceneTexts
