// The texts of the story dungeons' lobby, by id; the reward captions are the lobbies' own (FuBenLobbyTexts.h).
#pragma once

#include "data/cfg/TextRange.h"

namespace game::FuBenJuqingTexts {

/// The names of a chapter's four stages, from the first.
inline constexpr config::TextRange kStageNames{285, 4};
inline constexpr int kNothingToSweep = 1096;
inline constexpr int kSweepReach = 1146;  ///< (chapter numeral, stage name)

}  // namespace game::FuBenJuqingTexts
